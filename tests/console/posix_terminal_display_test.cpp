/*
 * Checks how the terminal display picks its character set and whether it uses colour, both from
 * environment variables. These belong to the whole process, so each test that changes them puts
 * back the earlier values, keeping unset apart from empty. The locale test compiles a code page
 * 437 locale of its own and points LOCPATH at it, so it needs localedef.
 */
#include "terminal_display.h"

#include <gtest/gtest.h>

#include <array>
#include <clocale>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

namespace jubilaire {
namespace {

// The locale variables for one test, put back afterwards.
class LocaleVariables : public testing::Test {
 protected:
  ~LocaleVariables() override {
    for (size_t i = 0; i < names.size(); ++i) set(names[i], saved[i]);
    std::filesystem::remove_all(locales);
  }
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

  const std::array<const char*, 4> names = {"LC_ALL", "LC_CTYPE", "LANG", "LOCPATH"};
  // In the same order as names, since the destructor pairs the two by index. Being a member, it is
  // filled before the test body changes a variable.
  const std::array<std::optional<std::string>, 4> saved = {current("LC_ALL"), current("LC_CTYPE"), current("LANG"),
                                                           current("LOCPATH")};
  const std::filesystem::path locales = freshDirectory();

 private:
  static std::string freshDirectory() {
    std::string path = (std::filesystem::temp_directory_path() / "jubl-locales-XXXXXX").string();
    // mkdtemp writes the directory's final name over the X's in path itself. A failure gives "",
    // which the test checks before it builds a command from the path.
    return mkdtemp(path.data()) ? path : "";
  }
};

struct LocaleCase {
  std::optional<std::string> lcAll, lcCtype, lang;
  bool utf8;
};

// The character set is the installed locale's: xx.IBM437 is made for the test,
// en_US.IBM437 is a name that no locale answers to.
TEST_F(LocaleVariables, UTF8UnlessTheLocaleInEffectIsCodePage437) {
  ASSERT_FALSE(locales.empty());
  const std::string made = "localedef -c -i POSIX -f IBM437 " + (locales / "xx.IBM437").string() + " 2>/dev/null";
  // The exit status is passed over; whether the locale exists is what the next line checks.
  std::system(made.c_str());
  ASSERT_TRUE(std::filesystem::exists(locales / "xx.IBM437")) << "localedef and the Debian package locales";
  set("LOCPATH", locales.string());
  const std::nullopt_t unset = std::nullopt;
  // LC_ALL comes before LC_CTYPE, and that before LANG. The last row shows that an empty LC_ALL
  // counts as unset, so LC_CTYPE decides.
  const LocaleCase cases[] = {
      {unset, unset, unset, true},
      {unset, unset, "C", true},
      {"POSIX", unset, unset, true},
      {unset, unset, "C.UTF-8", true},
      {unset, unset, "xx.IBM437", false},
      {unset, unset, "en_US.IBM437", true},
      {unset, "xx.IBM437", "C.UTF-8", false},
      {"C.UTF-8", "xx.IBM437", unset, true},
      {"", "xx.IBM437", "C.UTF-8", false},
  };
  for (const LocaleCase& c : cases) {
    set("LC_ALL", c.lcAll);
    set("LC_CTYPE", c.lcCtype);
    set("LANG", c.lang);
    EXPECT_EQ(localeIsUtf8(), c.utf8) << c.lcAll.value_or("-") << " " << c.lcCtype.value_or("-") << " "
                                      << c.lang.value_or("-");
  }
  // Asking about the locale must not change the one the process runs in, which is "C" from the
  // start.
  EXPECT_STREQ(setlocale(LC_CTYPE, nullptr), "C");
}

TEST(NoColour, IsNoColorSetAndNotEmpty) {
  const char* saved = std::getenv("NO_COLOR");
  // A copy, because the setenv and unsetenv calls below may invalidate the text that getenv
  // returned; afterwards saved only tells whether the variable was set.
  const std::string kept = saved ? saved : "";
  unsetenv("NO_COLOR");
  EXPECT_FALSE(noColour());
  setenv("NO_COLOR", "", 1);
  EXPECT_FALSE(noColour());
  setenv("NO_COLOR", "1", 1);
  EXPECT_TRUE(noColour());
  if (saved) {
    setenv("NO_COLOR", kept.c_str(), 1);
  } else {
    unsetenv("NO_COLOR");
  }
}

TEST(Cp437Codeset, IsNamedInAnyCase) {
  for (const char* name : {"IBM437", "cp437", "IBM-437"}) EXPECT_TRUE(isCp437Codeset(name)) << name;
  // The bare number "437" is not enough: the name needs its prefix.
  for (const char* name : {"UTF-8", "ANSI_X3.4-1968", "ISO-8859-1", "437", ""}) EXPECT_FALSE(isCp437Codeset(name));
}

}  // namespace
}  // namespace jubilaire
