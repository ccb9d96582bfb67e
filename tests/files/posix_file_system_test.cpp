/*
 * Runs the file functions on the real file system through systemFiles(), each test in a fresh
 * scratch directory holding Bbs/Misc/Jubldt.Asc. Paths are given in DOS form, often in another
 * case than on disk, and the results are read back under the names on disk. Covered are replacing,
 * appending, reading and the messages of failures.
 */
#include "file_system.h"

#include <fcntl.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <iterator>
#include <string>

#include "file_size_limit.h"
#include "scratch_directory.h"

namespace jubilaire {
namespace {

namespace fs = std::filesystem;
using namespace std::string_literals;
using ::testing::HasSubstr;

class FileSystemTest : public ::testing::Test {
 protected:
  FileSystemTest() {
    fs::create_directories("Bbs/Misc");
    putFile("Bbs/Misc/Jubldt.Asc", "old contents, longer than the new");
  }
  // As a member it is built before the constructor's body runs, so the relative paths there
  // already fall inside it.
  ScratchDirectory scratch;
};

TEST_F(FileSystemTest, ReplaceCreatesUnderTheNameAsWrittenOrReplacesTheMatch) {
  replaceFile(systemFiles(), "bbs\\misc\\New.Txt", "new\r\n");
  EXPECT_EQ(contentsOf("Bbs/Misc/New.Txt"), "new\r\n");
  // The drive is dropped and the name found whatever its case; the file keeps its spelling on
  // disk. The shorter contents also show that no tail of the old ones remains.
  replaceFile(systemFiles(), "C:BBS\\MISC\\JUBLDT.ASC", "short");
  EXPECT_EQ(contentsOf("Bbs/Misc/Jubldt.Asc"), "short");
  // Jubldt.Asc and New.Txt; a leftover temporary or a second JUBLDT.ASC would make three.
  EXPECT_EQ(std::distance(fs::directory_iterator("Bbs/Misc"), {}), 2);
}

TEST_F(FileSystemTest, ReplaceKeepsPermissionsAndFollowsLinks) {
  fs::permissions("Bbs/Misc/Jubldt.Asc", fs::perms(0640));
  fs::create_symlink("Bbs/Misc/Jubldt.Asc", "LINK.ASC");
  replaceFile(systemFiles(), "link.asc", "new");
  EXPECT_TRUE(fs::is_symlink("LINK.ASC"));
  EXPECT_EQ(contentsOf("Bbs/Misc/Jubldt.Asc"), "new");
  EXPECT_EQ(fs::status("Bbs/Misc/Jubldt.Asc").permissions(), fs::perms(0640));
}

TEST_F(FileSystemTest, FailuresNameTheFileAndLeaveTheOldOneWhole) {
  // The directory stays writable, so a rename over the file would succeed; the refusal has to come
  // from the file's own mode.
  fs::permissions("Bbs/Misc/Jubldt.Asc", fs::perms(0444));
  const std::pair<std::string, std::string> cases[] = {
      {"BBS\\MISC\\JUBLDT.ASC", "BBS\\MISC\\JUBLDT.ASC (Bbs/Misc/Jubldt.Asc): Permission denied"},
      {"NOPE\\X.ASC", "NOPE\\X.ASC (NOPE/X.ASC): No such file or directory"},
      {"BBS\\MISC", "BBS\\MISC (Bbs/Misc): Is a directory"},
  };
  for (const auto& [path, message] : cases) {
    try {
      replaceFile(systemFiles(), path, "new");
      ADD_FAILURE() << path << " was written";
    } catch (const FileError& e) {
      // The name as given comes first, then in brackets the path on disk, with its real case as
      // far as it was found: NOPE stays as written.
      EXPECT_EQ(e.what(), message);
    }
  }
  EXPECT_EQ(contentsOf("Bbs/Misc/Jubldt.Asc"), "old contents, longer than the new");
  EXPECT_FALSE(fs::exists("NOPE"));
}

TEST_F(FileSystemTest, AFailedWriteLeavesNothingHalfWritten) {
  {
    // Far below the 100 bytes written, so the write breaks off. The block ends the limit before
    // the checks.
    const FileSizeLimit fullDisk(8);
    EXPECT_THROW(replaceFile(systemFiles(), "BBS\\MISC\\JUBLDT.ASC", std::string(100, 'x')), FileError);
  }
  EXPECT_EQ(contentsOf("Bbs/Misc/Jubldt.Asc"), "old contents, longer than the new");
  // Only the old file is left, with no temporary beside it.
  EXPECT_EQ(std::distance(fs::directory_iterator("Bbs/Misc"), {}), 1);
}

// A pipe stands for any device here, so that no test writes to the machine's /dev.
TEST_F(FileSystemTest, NonRegularFilesAreWrittenInPlace) {
  ASSERT_EQ(mkfifo("Pipe", 0644), 0);
  // The reader is opened first so that the write finds one, and O_NONBLOCK lets this open return
  // while there is no writer yet.
  const int reader = open("Pipe", O_RDONLY | O_NONBLOCK);
  replaceFile(systemFiles(), "pipe", "written in place");
  char received[64];
  const ssize_t got = read(reader, received, sizeof received);
  close(reader);
  // read gives -1 on failure, which must not become a string length.
  EXPECT_EQ(std::string(received, got > 0 ? got : 0), "written in place");
  EXPECT_TRUE(fs::is_fifo("Pipe"));
}

TEST_F(FileSystemTest, AppendAddsAtTheEnd) {
  appendFile(systemFiles(), "errors.dat", "one\r\n");
  appendFile(systemFiles(), "ERRORS.DAT", "two\r\n");
  EXPECT_EQ(contentsOf("errors.dat"), "one\r\ntwo\r\n");
  // The second append found errors.dat and made no file of its own.
  EXPECT_FALSE(fs::exists("ERRORS.DAT"));
  fs::permissions("errors.dat", fs::perms(0444));
  EXPECT_THAT([] { appendFile(systemFiles(), "ERRORS.DAT", "three"); },
              ::testing::ThrowsMessage<FileError>(HasSubstr("ERRORS.DAT (errors.dat): Permission denied")));
  EXPECT_THROW(appendFile(systemFiles(), "BBS", "x"), FileError);
  EXPECT_EQ(contentsOf("errors.dat"), "one\r\ntwo\r\n");
}

TEST_F(FileSystemTest, ReadGivesEveryByte) {
  // The s suffix keeps the NUL. The CR LF pair and \x1a, the DOS end-of-file mark, must come
  // through unchanged too.
  putFile("Raw.Dat", "a\r\n\x1a\0b"s);
  EXPECT_EQ(readFile(systemFiles(), "RAW.DAT"), "a\r\n\x1a\0b"s);
  EXPECT_THAT([] { readFile(systemFiles(), "MISSING.DAT"); },
              ::testing::ThrowsMessage<FileError>(HasSubstr("MISSING.DAT: No such file or directory")));
}

}  // namespace
}  // namespace jubilaire
