#include "date_rule.h"

#include <gtest/gtest.h>

#include <string>

#include "calendar.h"

namespace jubilaire {
namespace {

struct RuleDate {
  const char* rule;
  int year;
  const char* date;  // "" where the year has none
};

std::ostream& operator<<(std::ostream& out, const RuleDate& c) { return out << c.rule << " in " << c.year; }

class DateRules : public testing::TestWithParam<RuleDate> {};

TEST_P(DateRules, GiveTheirDayInTheYear) {
  std::string why;
  const std::optional<DateRule> rule = readDateRule(GetParam().rule, why);
  ASSERT_TRUE(rule) << why;
  const std::optional<std::chrono::sys_days> day = dateIn(*rule, GetParam().year);
  EXPECT_EQ(day ? dateStringOf(*day) : "", GetParam().date);
}

INSTANTIATE_TEST_SUITE_P(
    Table, DateRules,
    testing::Values(
        RuleDate{"07-01", 2026, "07-01-2026"}, RuleDate{"02-29", 2024, "02-29-2024"}, RuleDate{"02-29", 2100, ""},
        RuleDate{"first monday of september", 2025, "09-01-2025"},
        RuleDate{"second monday of october", 2026, "10-12-2026"},
        RuleDate{"Third Monday of February", 2026, "02-16-2026"},
        RuleDate{"LAST SATURDAY OF AUGUST", 2026, "08-29-2026"}, RuleDate{"EASTER + 1", 2026, "04-06-2026"},
        RuleDate{"fourth thursday of november", 2026, "11-26-2026"}, RuleDate{"last monday of may", 2026, "05-25-2026"},
        RuleDate{"last monday of may", 2027, "05-31-2027"}, RuleDate{"fifth friday of january", 2027, "01-29-2027"},
        RuleDate{"fifth friday of february", 2027, ""}, RuleDate{"monday before 05-25", 2026, "05-18-2026"},
        RuleDate{"monday before 05-25", 2020, "05-18-2020"}, RuleDate{"monday before 05-25", 2021, "05-24-2021"},
        RuleDate{"monday after 06-15", 2026, "06-22-2026"}, RuleDate{"tuesday after 11-01", 2026, "11-03-2026"},
        RuleDate{"easter", 2026, "04-05-2026"}, RuleDate{"easter - 2", 2026, "04-03-2026"},
        RuleDate{"easter-2", 2024, "03-29-2024"}, RuleDate{"easter + 1", 2025, "04-21-2025"},
        RuleDate{"easter - 47", 2026, "02-17-2026"}, RuleDate{"easter + 39", 2026, "05-14-2026"},
        RuleDate{"easter+50", 2027, "05-17-2027"}, RuleDate{"07-04 observed", 2026, "07-03-2026"},
        RuleDate{"07-04 observed", 2027, "07-05-2027"}, RuleDate{"07-04 observed", 2029, "07-04-2029"},
        RuleDate{"01-01 observed", 2022, "12-31-2021"}, RuleDate{"12-31 observed", 2028, "01-01-2029"},
        RuleDate{"12-31 observed", 2022, "12-30-2022"}, RuleDate{"12-25 observed", 2022, "12-26-2022"}));

struct BadRule {
  const char* rule;
  const char* why;
};

std::ostream& operator<<(std::ostream& out, const BadRule& c) { return out << c.rule; }

class BadDateRules : public testing::TestWithParam<BadRule> {};

TEST_P(BadDateRules, SayWhatIsWrong) {
  std::string why;
  EXPECT_FALSE(readDateRule(GetParam().rule, why));
  EXPECT_EQ(why, GetParam().why);
}

INSTANTIATE_TEST_SUITE_P(
    Table, BadDateRules,
    testing::Values(BadRule{"", "the date rule is empty"}, BadRule{"02-30", "'02-30' is a day no year has"},
                    BadRule{"13-01", "'13-01' is a day no year has"},
                    BadRule{"first monday in may", "write it as 'first monday of may'"},
                    BadRule{"last day of may", "write it as 'last monday of may'"},
                    BadRule{"second tuesday of spring", "write it as 'second tuesday of september'"},
                    BadRule{"sixth monday of may",
                            "expected MM-DD, 'first monday of september', 'monday before 05-25' or 'easter - 2'"},
                    BadRule{"monday before 05-32", "write it as 'monday before 05-25' or 'monday after 05-25'"},
                    BadRule{"easter 2", "'2' is not an offset of days such as + 1 or - 2"},
                    BadRule{"easter - two", "'-two' is not an offset of days such as + 1 or - 2"},
                    BadRule{"7-1",
                            "expected MM-DD, 'first monday of september', 'monday before 05-25' or 'easter - 2'"}));

}  // namespace
}  // namespace jubilaire
