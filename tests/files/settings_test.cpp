/*
 * Checks how settings are parsed from the bytes of JUBLDT.DAT, turned back into text and written
 * to disk. The file is read as groups of four lines, three file names and a clear-screen answer,
 * and reading gives no value when the last group is incomplete. The tests of reading and
 * formatting work on strings; only those of writeSettings need a scratch directory.
 */
#include "settings.h"

#include "file_system.h"
#include "scratch_directory.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace jubilaire {
namespace {

using namespace std::string_literals;

// An expected nullopt means that the bytes are refused as a whole; no partly filled settings come
// back.
struct ReadCase {
  const char* name;
  std::string bytes;
  std::optional<Settings> expected;
};

const Settings offered{"C:\\BBS\\MISC\\JUBLDT.ANS", "C:\\BBS\\MISC\\JUBLDT.ASC", "C:\\BBS\\MISC\\JUBLDT.RIP", "Y"};

TEST(ReadSettings, FollowsTheLineRules) {
  // CR ends a line and takes one following LF with it; an LF elsewhere is text. Eight lines give
  // the second group, but five fail, even if the fifth is empty, because it starts a group that
  // lacks three lines. With byte 26 after b, only two lines remain and the group is short.
  const ReadCase cases[] = {
      {"empty file", "", Settings{}},
      {"four lines", "a\r\nb\r\nc\r\nY\r\n", Settings{"a", "b", "c", "Y"}},
      {"last line without its end", "a\r\nb\r\nc\r\nY", Settings{"a", "b", "c", "Y"}},
      {"CR alone ends a line", "a\rb\rc\rY\r", Settings{"a", "b", "c", "Y"}},
      {"CR CR is an empty line", "a\r\rc\rY", Settings{"a", "", "c", "Y"}},
      {"LF alone is an ordinary byte", "a\nb\r\nc\r\nd\r\nY\r\n", Settings{"a\nb", "c", "d", "Y"}},
      {"LF CR keeps the LF", "a\r\n\nb\r\nc\r\nY", Settings{"a", "\nb", "c", "Y"}},
      {"nothing is trimmed", " a, \"b\" \r\n   \r\n\r\nyes", Settings{" a, \"b\" ", "   ", "", "yes"}},
      {"byte 26 ends the file",
       "a\r\nb\r\nc\r\nY\r\n\x1a"
       "junk",
       Settings{"a", "b", "c", "Y"}},
      {"byte 26 inside a line ends it", "a\r\nb\r\nc\r\nY\x1a\r\nmore", Settings{"a", "b", "c", "Y"}},
      {"last group wins", "1\r\n2\r\n3\r\n4\r\na\r\nb\r\nc\r\nN\r\n", Settings{"a", "b", "c", "N"}},
      {"high bytes and escapes pass", "\033[\xb3\r\nb\r\nc\r\nY", Settings{"\033[\xb3", "b", "c", "Y"}},
      {"three lines fail", "a\r\nb\r\nc\r\n", std::nullopt},
      {"an empty line after four starts a group", "a\r\nb\r\nc\r\nY\r\n\r\n", std::nullopt},
      {"LF-only line ends read as one line", "a\nb\nc\nY\n", std::nullopt},
      {"byte 26 cuts a group short", "a\r\nb\x1a\r\nc\r\nY\r\n", std::nullopt},
      {"a short second group fails", "a\r\nb\r\nc\r\nY\r\nx\r\n", std::nullopt},
  };
  for (const ReadCase& c : cases) EXPECT_EQ(readSettings(c.bytes), c.expected) << c.name;
}

TEST(SettingsFileText, IsFourCrLfLinesThatReadBack) {
  const std::string text = settingsFileText(offered);
  EXPECT_EQ(text, "C:\\BBS\\MISC\\JUBLDT.ANS\r\nC:\\BBS\\MISC\\JUBLDT.ASC\r\nC:\\BBS\\MISC\\JUBLDT.RIP\r\nY\r\n");
  // Three names of 22 characters with CR LF make 72, and Y with its own makes 3 more.
  EXPECT_EQ(text.size(), 75u);
  EXPECT_EQ(readSettings(text), offered);
  EXPECT_EQ(settingsFileText(Settings{}), "\r\n\r\n\r\n\r\n");
}

TEST(ClearsScreen, OnlyForOneLetterYes) {
  for (const char* yes : {"Y", "y"}) EXPECT_TRUE(clearsScreen(Settings{"", "", "", yes})) << yes;
  // The answer is compared whole: neither a longer word nor a blank beside the letter counts as
  // yes.
  for (const char* no : {"N", "n", "", "Yes", " Y", "Y "}) EXPECT_FALSE(clearsScreen(Settings{"", "", "", no})) << no;
}

TEST(WriteSettings, ReplacesTheFileInTheWorkingDirectory) {
  ScratchDirectory scratch;
  // Longer than the 75 bytes to be written, so any old tail would show.
  putFile("JUBLDT.DAT", std::string(200, 'x'));
  writeSettings(systemFiles(), offered);
  EXPECT_EQ(contentsOf("JUBLDT.DAT"), settingsFileText(offered));
}

TEST(WriteSettings, FailsNamingTheFile) {
  ScratchDirectory scratch;
  // A directory in the file's place makes the write fail whatever permissions the user has.
  std::filesystem::create_directory("JUBLDT.DAT");
  try {
    writeSettings(systemFiles(), offered);
    ADD_FAILURE() << "written";
  } catch (const FileError& e) {
    EXPECT_STREQ(e.what(), "JUBLDT.DAT: Is a directory");
  }
}

}  // namespace
}  // namespace jubilaire
