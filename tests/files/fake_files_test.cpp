/*
 * Runs the replacing and appending functions on a RecordingFiles, which notes the calls made and
 * can be told to fail one of them. Each case names an operation, the call that fails and the
 * outcome. The test then compares the watched calls in order, whether a FileError came out and
 * what the file holds, and looks for leftover temporaries.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <filesystem>
#include <functional>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "file_system.h"
#include "recording_files.h"
#include "scratch_directory.h"

namespace jubilaire {
namespace {

namespace fs = std::filesystem;

// The calls whose order makes a file durable, and the log's lock and cut-back.
const std::set<std::string> watched = {"fsync file", "renameAt", "fsync directory", "lock", "ftruncate"};

struct FakeCase {
  const char* name;
  std::function<void(Files&)> operation;
  // Named as the recording names its calls; empty when nothing is to fail.
  std::string failing;
  // The errno value that goes with `failing`; 0 in the cases without a fault and in the one whose
  // write is cut short.
  int failure;
  std::vector<std::string> calls;  // the watched ones, in order
  bool fails;
  const char* file;
  std::string contents;  // of `file` afterwards
};

void PrintTo(const FakeCase& c, std::ostream* out) { *out << c.name; }

void replaceBulletin(Files& files) { replaceFile(files, "JUBLDT.ASC", "new"); }
// All three names lie in one directory, which is why a single directory flush is expected for
// them.
void replaceThree(Files& files) {
  replaceFiles(files, {{"JUBLDT.ASC", "new"}, {"JUBLDT.ANS", "new"}, {"JUBLDT.RIP", "new"}});
}
void appendEntry(Files& files) { appendFile(files, "ERRORS.DAT", "entry\r\n"); }

// Also fits the case whose directory flush fails, since that call comes last and is still
// recorded. It must stay above the table, which copies it during initialization.
const std::vector<std::string> replaced = {"fsync file", "renameAt", "fsync directory"};

// A fault before the rename leaves "old" in place. A failed directory flush comes after it, so the
// file already holds "new" although the error is reported. In the same way, a failed close of the
// log is reported with the entry already written.
const FakeCase fakeCases[] = {
    {"the file flushed before its rename, the directory after", replaceBulletin, "", 0, replaced, false, "JUBLDT.ASC",
     "new"},
    {"three files in one directory, one directory flush after the last rename",
     replaceThree,
     "",
     0,
     {"fsync file", "renameAt", "fsync file", "renameAt", "fsync file", "renameAt", "fsync directory"},
     false,
     "JUBLDT.RIP",
     "new"},
    {"the file's flush fails", replaceBulletin, "fsync file", EIO, {"fsync file"}, true, "JUBLDT.ASC", "old"},
    {"the file's close fails", replaceBulletin, "close file", EIO, {"fsync file"}, true, "JUBLDT.ASC", "old"},
    {"the directory's flush fails", replaceBulletin, "fsync directory", EIO, replaced, true, "JUBLDT.ASC", "new"},
    {"the log written under its lock",
     appendEntry,
     "",
     0,
     {"lock", "lock"},
     false,
     "ERRORS.DAT",
     "earlier\r\nentry\r\n"},
    {"the log's close fails",
     appendEntry,
     "close file",
     EIO,
     {"lock", "lock"},
     true,
     "ERRORS.DAT",
     "earlier\r\nentry\r\n"},
    {"the log's write cut short is taken back",
     appendEntry,
     "write file",
     0,
     {"lock", "ftruncate", "lock"},
     true,
     "ERRORS.DAT",
     "earlier\r\n"},
};

class FakeFiles : public ::testing::TestWithParam<FakeCase> {};

TEST_P(FakeFiles, EveryCallThatKeepsAFileIsMadeInOrderAndEveryFailureIsReported) {
  const FakeCase& c = GetParam();
  // Comes before the first putFile, because all names from here on are relative to the current
  // directory.
  const ScratchDirectory scratch;
  putFile("JUBLDT.ASC", "old");
  putFile("ERRORS.DAT", "earlier\r\n");
  RecordingFiles files;
  files.failing = c.failing;
  files.failure = c.failure;
  bool failed = false;
  try {
    // Only a FileError counts as the expected failure; any other exception fails the test.
    c.operation(files);
  } catch (const FileError&) {
    failed = true;
  }
  std::vector<std::string> calls;
  std::ranges::copy_if(files.calls, std::back_inserter(calls),
                       [](const std::string& call) { return watched.contains(call); });
  EXPECT_EQ(calls, c.calls);
  EXPECT_EQ(failed, c.fails);
  EXPECT_EQ(contentsOf(c.file), c.contents);
  // Holds after failures too: a replacement that gives up must take its temporary with it.
  for (const auto& entry : fs::directory_iterator("."))
    EXPECT_FALSE(entry.path().filename().string().starts_with(".jubl-")) << entry.path();
}

INSTANTIATE_TEST_SUITE_P(Faults, FakeFiles, ::testing::ValuesIn(fakeCases), [](const auto& info) {
  std::string name = info.param.name;
  // "the file's flush fails" becomes the_file_s_flush_fails, as test names take no spaces or
  // punctuation.
  std::ranges::replace_if(
      name, [](char c) { return !std::isalnum(c); }, '_');
  return name;
});

}  // namespace
}  // namespace jubilaire
