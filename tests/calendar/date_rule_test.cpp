/*
 * Checks the small language in which holiday dates are written, from rule text to a day or an
 * error message. Each good rule goes through readDateRule and then dateIn for a given year, and
 * the day is compared as text. Each bad rule must be refused by readDateRule with the exact
 * message listed. Both tests are driven by tables, so a new form of rule needs a row for its dates
 * and, where it can be miswritten, a row for its message.
 */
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

// GoogleTest prints the parameter through this operator. The cases have no names of their own,
// only numbers, so the rule and year printed here tell which row failed.
std::ostream& operator<<(std::ostream& out, const RuleDate& c) { return out << c.rule << " in " << c.year; }

class DateRules : public testing::TestWithParam<RuleDate> {};

TEST_P(DateRules, GiveTheirDayInTheYear) {
  std::string why;
  const std::optional<DateRule> rule = readDateRule(GetParam().rule, why);
  // Stops this case if the rule was refused, since the next line dereferences it, and prints the
  // reader's own reason.
  ASSERT_TRUE(rule) << why;
  const std::optional<std::chrono::sys_days> day = dateIn(*rule, GetParam().year);
  // A rule may be valid and still have no day in some year: "02-29" is read without error, but in
  // 2100 dateIn gives nullopt, which becomes "" here to match the table.
  EXPECT_EQ(day ? dateStringOf(*day) : "", GetParam().date);
}

// Years are picked so that the weekday decides the answer. July 4 is a Saturday in 2026 and moves
// back to the 3rd, a Sunday in 2027 and moves on to the 5th, and a Wednesday in 2029 and stays. A
// move may leave the year asked for: 01-01 observed in 2022 is 12-31-2021. December 25, 2022 is
// itself a Sunday and is not counted, so the fourth Sunday before it goes 18, 11, 4 and then
// November 27. Easter 2026 is April 5, and 366 days later is April 6, 2027.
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
        RuleDate{"12-31 observed", 2022, "12-30-2022"}, RuleDate{"12-25 observed", 2022, "12-26-2022"},
        // Months and ordinals as people write them.
        RuleDate{"3rd monday of feb", 2026, "02-16-2026"}, RuleDate{"first monday of aug", 2026, "08-03-2026"},
        RuleDate{"1st Monday of Sept", 2026, "09-07-2026"}, RuleDate{"last fri in dec", 2026, "12-25-2026"},
        RuleDate{"thurs after 11-22", 2026, "11-26-2026"},
        // The nth weekday before or after a day, the day itself not counted.
        RuleDate{"fourth sunday before 12-25", 2026, "11-29-2026"},
        RuleDate{"fourth sunday before 12-25", 2022, "11-27-2022"},
        RuleDate{"fifth sunday before 12-25", 2026, "11-22-2026"},
        RuleDate{"2nd monday after 01-01", 2026, "01-12-2026"}, RuleDate{"monday before 02-29", 2026, ""},
        // On or before / after: the day itself counted.
        RuleDate{"monday on or after 05-25", 2026, "05-25-2026"},
        RuleDate{"monday on or before 05-24", 2026, "05-18-2026"},
        RuleDate{"saturday on or after 10-31", 2026, "10-31-2026"},
        RuleDate{"saturday on or after 10-31", 2027, "11-06-2027"},
        // A weekend day to the Monday; a substitute keeps its own day.
        RuleDate{"01-26 weekend to monday", 2025, "01-27-2025"},
        RuleDate{"01-26 weekend to monday", 2019, "01-28-2019"},
        RuleDate{"01-26 weekend to monday", 2026, "01-26-2026"}, RuleDate{"12-25 substitute", 2021, "12-25-2021"},
        // One day when it falls on a weekday, another in the other years.
        RuleDate{"02-01 if friday else first monday of february", 2030, "02-01-2030"},
        RuleDate{"02-01 if friday else first monday of february", 2026, "02-02-2026"},
        RuleDate{"02-01 if friday else first monday of february", 2024, "02-05-2024"},
        RuleDate{"easter + 1 if monday else 04-01 weekend to monday", 2029, "04-02-2029"},
        RuleDate{"easter + 366", 2026, "04-06-2027"}));

struct BadRule {
  const char* rule;
  // Compared whole, so any change of wording in the reader's messages has to be made in the table
  // too.
  const char* why;
};

std::ostream& operator<<(std::ostream& out, const BadRule& c) { return out << c.rule; }

// A suite separate from DateRules, which is why both can be instantiated under the prefix "Table"
// without their test names clashing.
class BadDateRules : public testing::TestWithParam<BadRule> {};

TEST_P(BadDateRules, SayWhatIsWrong) {
  std::string why;
  EXPECT_FALSE(readDateRule(GetParam().rule, why));
  EXPECT_EQ(why, GetParam().why);
}

// The kind of mistake decides the message. A month-day in another form is first put into MM-DD:
// "July 4" is answered with 07-04, while "feb 30" becomes 02-30 and is refused as a day no year
// has. A misspelt word is answered with the whole rule corrected, and two of them are named in one
// message. "some day" resembles no rule and gets the general list of forms. Easter's offset is
// quoted with its spaces dropped, so "+ -400" appears as '+-400', and 367 is the first number over
// the limit.
INSTANTIATE_TEST_SUITE_P(
    Table, BadDateRules,
    testing::Values(
        BadRule{"", "the date rule is empty"}, BadRule{"02-30", "'02-30' is a day no year has"},
        BadRule{"13-01", "'13-01' is a day no year has"},
        // A month-day written another way.
        BadRule{"7-4", "write it as 07-04"}, BadRule{"July 4", "write it as 07-04"},
        BadRule{"4 july", "write it as 07-04"}, BadRule{"jul 4th", "write it as 07-04"},
        BadRule{"feb 30", "'02-30' is a day no year has"}, BadRule{"monday before 5-25", "write it as 05-25"},
        BadRule{"monday before 05-32", "'05-32' is a day no year has"},
        // A word near one of the rules' own.
        BadRule{"thrid monday of february", "unknown word 'thrid' (did you mean 'third monday of february'?)"},
        BadRule{"third monday of febuary", "unknown word 'febuary' (did you mean 'third monday of february'?)"},
        BadRule{"monday befor 05-25", "unknown word 'befor' (did you mean 'monday before 05-25'?)"},
        BadRule{"07-04 obsevred", "unknown word 'obsevred' (did you mean '07-04 observed'?)"},
        BadRule{"thrid monday of febuary",
                "unknown words 'thrid', 'febuary' (did you mean 'third monday of february'?)"},
        // The shape of a rule, built from its own words.
        BadRule{"first monday at may", "write it as 'first monday of may'"},
        BadRule{"last sunday before 12-25", "write it as 'sunday before 12-25'"},
        BadRule{"last day of may", "write it as 'last monday of may'"},
        BadRule{"monday on before 05-25",
                "write it as 'monday before 05-25', 'monday after 05-25' or 'monday on or after 05-25'"},
        BadRule{"07-04 observed substitute", "give one move only: observed, weekend to monday or substitute"},
        BadRule{"substitute", "a day is missing"},
        BadRule{"02-01 if friday first monday of february",
                "write a choice as 'DAY if WEEKDAY else DAY', such as '02-01 if friday else first monday of "
                "february'"},
        BadRule{"02-01 if friday else", "a day is missing"},
        BadRule{"some day", "expected MM-DD, 'first monday of september', 'monday before 05-25' or 'easter - 2'"},
        // Easter's offset: a sign, then digits alone, up to 366.
        BadRule{"easter 2", "'2' is not an offset of 0 to 366 days such as + 1 or - 2"},
        BadRule{"easter - two", "'-two' is not an offset of 0 to 366 days such as + 1 or - 2"},
        BadRule{"easter + -400", "'+-400' is not an offset of 0 to 366 days such as + 1 or - 2"},
        BadRule{"easter - -2", "'--2' is not an offset of 0 to 366 days such as + 1 or - 2"},
        BadRule{"easter + 367", "'+367' is not an offset of 0 to 366 days such as + 1 or - 2"}));

}  // namespace
}  // namespace jubilaire
