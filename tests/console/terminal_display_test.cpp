/*
 * Sets LC_ALL, LC_CTYPE and LANG to each combination in a table and compares what localeIsUtf8
 * answers. The fixture reads the three variables when it is built and writes them back when it is
 * destroyed, so the test can overwrite them freely.
 */
#include "terminal_display.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <optional>
#include <string>

namespace jubilaire {
namespace {

// The locale variables for one test, put back afterwards.
class LocaleVariables : public testing::Test {
 protected:
  ~LocaleVariables() override {
    for (size_t i = 0; i < names.size(); ++i) set(names[i], saved[i]);
  }
  // A variable that was not set is kept as nullopt, and putting it back removes it again instead
  // of leaving it set to nothing.
  static void set(const char* name, const std::optional<std::string>& value) {
    if (value) {
      setenv(name, value->c_str(), 1);
    } else {
      unsetenv(name);
    }
  }
  static std::optional<std::string> current(const char* name) {
    const char* value = std::getenv(name);
    return value ? std::optional<std::string>(value) : std::nullopt;
  }

  const std::array<const char*, 3> names = {"LC_ALL", "LC_CTYPE", "LANG"};
  const std::array<std::optional<std::string>, 3> saved = {current("LC_ALL"), current("LC_CTYPE"), current("LANG")};
};

struct LocaleCase {
  std::optional<std::string> lcAll, lcCtype, lang;
  bool utf8;
};

// LC_ALL decides before LC_CTYPE, and LC_CTYPE before LANG: C.UTF-8 in LC_ALL gives true although
// LC_CTYPE names CP437. The code page counts only after a dot, so a LANG of plain CP437 gives
// true.
TEST_F(LocaleVariables, UTF8UnlessTheFirstLocaleSetIsCodePage437) {
  const std::nullopt_t unset = std::nullopt;
  const LocaleCase cases[] = {
      {unset, unset, unset, true},
      {unset, unset, "C", true},
      {"POSIX", unset, unset, true},
      {unset, unset, "en_US.UTF-8", true},
      {unset, unset, "de_DE.ISO-8859-1", true},
      {unset, unset, "en_US.IBM437", false},
      {unset, unset, "en_US.cp437", false},
      {unset, unset, "en_CA.IBM-437@euro", false},
      {unset, "en_US.CP437", "en_US.UTF-8", false},
      {"C.UTF-8", "en_US.CP437", unset, true},
      {"", "en_US.CP437", "en_US.UTF-8", false},
      {"en_US.UTF-8", unset, "en_US.IBM437", true},
      {unset, unset, "CP437", true},
  };
  // Each row sets or removes all three, so nothing carries over from the row before.
  for (const LocaleCase& c : cases) {
    set("LC_ALL", c.lcAll);
    set("LC_CTYPE", c.lcCtype);
    set("LANG", c.lang);
    EXPECT_EQ(localeIsUtf8(), c.utf8) << c.lcAll.value_or("-") << " " << c.lcCtype.value_or("-") << " "
                                      << c.lang.value_or("-");
  }
}

}  // namespace
}  // namespace jubilaire
