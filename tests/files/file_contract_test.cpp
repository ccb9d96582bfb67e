/*
 * Drives replaceFile, appendFile and readFile with DOS paths in a scratch directory and inspects
 * the results through std::filesystem. The fixture lays out one ordinary and one read-only file in
 * BBS/MISC, and the tests count the entries there to notice files left behind. Successful calls
 * are checked byte for byte, failing ones by the whole text of the FileError.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <iterator>
#include <string>

#include "file_system.h"
#include "scratch_directory.h"

// What the generator relies on from its files, run against the POSIX and the
// Win32 side alike, with paths that mean the same on both.
namespace jubilaire {
namespace {

namespace fs = std::filesystem;

// 259 bytes: all 256 values, then CR LF and byte 26 once more. Text mode on Windows would change
// line ends and stop reading at byte 26, so a round trip shows that the files are opened as
// binary.
const std::string everyByte = [] {
  std::string bytes;
  for (int b = 0; b < 256; ++b) bytes += static_cast<char>(b);
  return bytes + "\r\n\x1a";
}();

// A failure names the path as written and, on POSIX, where it leads when that
// differs; on Windows a DOS path is the file's own name.
std::string shownPath(const std::string& dosPath) {
#ifdef _WIN32
  return dosPath;
#else
  // BBS\MISC becomes "BBS\MISC (BBS/MISC)", while AUX has no separator to turn and stays as it is.
  std::string linux = dosPath;
  std::replace(linux.begin(), linux.end(), '\\', '/');
  return linux == dosPath ? dosPath : dosPath + " (" + linux + ")";
#endif
}

void makeReadOnly(const fs::path& file, bool readOnly) {
  const auto writable = fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write;
  // Adding or removing touches just the write bits; the read bits stay as they were.
  fs::permissions(file, writable, readOnly ? fs::perm_options::remove : fs::perm_options::add);
}

class FileContractTest : public ::testing::Test {
 protected:
  // The scratch member is built before this body runs, so the relative paths land inside it.
  FileContractTest() {
    fs::create_directories("BBS/MISC");
    putFile("BBS/MISC/OLD.ASC", "old contents, longer than the new");
    putFile("BBS/MISC/LOCKED.ASC", "locked");
    makeReadOnly("BBS/MISC/LOCKED.ASC", true);
  }
  // Windows will not delete a read-only file. This body runs before the scratch member is
  // destroyed, so the write permission is back in time.
  ~FileContractTest() override { makeReadOnly("BBS/MISC/LOCKED.ASC", false); }

  // The empty braces become a default directory_iterator, which is the end of any listing.
  // Subdirectories count too.
  static long entriesIn(const fs::path& directory) { return std::distance(fs::directory_iterator(directory), {}); }

  ScratchDirectory scratch;
};

TEST_F(FileContractTest, ReplaceWritesEveryByteAndLeavesNoOtherFile) {
  replaceFile(systemFiles(), "BBS\\MISC\\NEW.ASC", everyByte);
  // The new text is shorter than the old, so a tail of old bytes would show if the file were
  // overwritten without being cut.
  replaceFile(systemFiles(), "BBS\\MISC\\OLD.ASC", "short");
  EXPECT_EQ(contentsOf("BBS/MISC/NEW.ASC"), everyByte);
  EXPECT_EQ(contentsOf("BBS/MISC/OLD.ASC"), "short");
  // OLD.ASC, LOCKED.ASC and NEW.ASC; a temporary left behind would make four.
  EXPECT_EQ(entriesIn("BBS/MISC"), 3);
}

TEST_F(FileContractTest, AppendAddsEachTextWholeAtTheEnd) {
  // ERRORS.DAT does not exist yet: the first append creates it.
  appendFile(systemFiles(), "ERRORS.DAT", "first\r\n");
  appendFile(systemFiles(), "ERRORS.DAT", everyByte);
  EXPECT_EQ(contentsOf("ERRORS.DAT"), "first\r\n" + everyByte);
}

TEST_F(FileContractTest, ReadGivesEveryByte) {
  putFile("JUBLDT.DAT", everyByte);
  EXPECT_EQ(readFile(systemFiles(), "JUBLDT.DAT"), everyByte);
}

TEST_F(FileContractTest, AFileLargerThanTheLimitIsRefused) {
  // The limit itself is still read; one byte more is refused.
  putFile("JUBLDT.DAT", std::string(readLimit, 'x'));
  EXPECT_EQ(readFile(systemFiles(), "JUBLDT.DAT").size(), readLimit);
  putFile("JUBLDT.DAT", std::string(readLimit + 1, 'x'));
  try {
    readFile(systemFiles(), "JUBLDT.DAT");
    ADD_FAILURE() << "no failure";
  } catch (const FileError& e) {
    EXPECT_STREQ(e.what(), "JUBLDT.DAT: larger than 1 MiB, too large to be read");
  }
}

TEST_F(FileContractTest, FailuresNameThePathAsWrittenAndTheCause) {
  struct Case {
    std::function<void()> operation;
    std::string path;
    std::string cause;
  };
  // The device names are refused with an extension, in lower case and without a directory alike. A
  // directory given as the file is told apart from a missing one.
  const Case cases[] = {
      {[] { replaceFile(systemFiles(), "BBS\\MISC\\LOCKED.ASC", "new"); }, "BBS\\MISC\\LOCKED.ASC",
       "Permission denied"},
      {[] { appendFile(systemFiles(), "BBS\\MISC\\LOCKED.ASC", "new"); }, "BBS\\MISC\\LOCKED.ASC", "Permission denied"},
      {[] { replaceFile(systemFiles(), "NOPE\\X.ASC", "new"); }, "NOPE\\X.ASC", "No such file or directory"},
      {[] { appendFile(systemFiles(), "NOPE\\ERRORS.DAT", "new"); }, "NOPE\\ERRORS.DAT", "No such file or directory"},
      {[] { readFile(systemFiles(), "NOPE.DAT"); }, "NOPE.DAT", "No such file or directory"},
      {[] { readFile(systemFiles(), "BBS\\MISC"); }, "BBS\\MISC", "Is a directory"},
      {[] { replaceFile(systemFiles(), "BBS\\MISC", "new"); }, "BBS\\MISC", "Is a directory"},
      {[] { replaceFile(systemFiles(), "BBS\\MISC\\COM1.ANS", "new"); }, "BBS\\MISC\\COM1.ANS",
       "a DOS device name, not a file"},
      {[] { replaceFile(systemFiles(), "BBS\\MISC\\nul", "new"); }, "BBS\\MISC\\nul", "a DOS device name, not a file"},
      {[] { appendFile(systemFiles(), "AUX", "new"); }, "AUX", "a DOS device name, not a file"},
  };
  for (const Case& c : cases) {
    try {
      c.operation();
      // Reached only when the operation did not throw, which is itself the failure.
      ADD_FAILURE() << c.path << ": no failure";
    } catch (const FileError& e) {
      EXPECT_EQ(e.what(), shownPath(c.path) + ": " + c.cause);
    }
  }
  // Checked after the whole table: the refused calls changed nothing, left no extra entry beside
  // the two starting files, and did not create the missing directory.
  EXPECT_EQ(contentsOf("BBS/MISC/LOCKED.ASC"), "locked");
  EXPECT_EQ(entriesIn("BBS/MISC"), 2);
  EXPECT_FALSE(fs::exists("NOPE"));
}

}  // namespace
}  // namespace jubilaire
