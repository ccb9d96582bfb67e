#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <functional>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "file_system.h"
#include "recording_win32_files.h"
#include "scratch_directory.h"

namespace jubilaire {
namespace {

namespace fs = std::filesystem;

// The calls whose order makes a file durable, and the log's lock and cut-back.
// The directory needs no flush of its own: the move writes through.
const std::set<std::string> watched = {"flush file", "replace", "move", "lock", "unlock", "cut back"};

struct FakeCase {
  const char* name;
  std::function<void(Files&)> operation;
  std::string failing;
  DWORD failure;
  std::vector<std::string> calls;  // the watched ones, in order
  bool fails;
  const char* file;
  std::string contents;  // of `file` afterwards
};

void PrintTo(const FakeCase& c, std::ostream* out) { *out << c.name; }

void replaceBulletin(Files& files) { replaceFile(files, "JUBLDT.ASC", "new"); }
void makeBulletin(Files& files) { replaceFile(files, "JUBLDT.ANS", "new"); }
void replaceThree(Files& files) {
  replaceFiles(files, {{"JUBLDT.ASC", "new"}, {"JUBLDT.ANS", "new"}, {"JUBLDT.RIP", "new"}});
}
void appendEntry(Files& files) { appendFile(files, "ERRORS.DAT", "entry\r\n"); }

const FakeCase fakeCases[] = {
    {"the file flushed before it replaces the old one",
     replaceBulletin,
     "",
     0,
     {"flush file", "replace"},
     false,
     "JUBLDT.ASC",
     "new"},
    {"a new file flushed before it is moved into place",
     makeBulletin,
     "",
     0,
     {"flush file", "move"},
     false,
     "JUBLDT.ANS",
     "new"},
    {"three files, each flushed before it takes its name",
     replaceThree,
     "",
     0,
     {"flush file", "replace", "flush file", "move", "flush file", "move"},
     false,
     "JUBLDT.RIP",
     "new"},
    {"the file's flush fails",
     replaceBulletin,
     "flush file",
     ERROR_WRITE_FAULT,
     {"flush file"},
     true,
     "JUBLDT.ASC",
     "old"},
    {"the file's close fails",
     replaceBulletin,
     "close file",
     ERROR_WRITE_FAULT,
     {"flush file"},
     true,
     "JUBLDT.ASC",
     "old"},
    {"the log written in its turn",
     appendEntry,
     "",
     0,
     {"lock", "unlock"},
     false,
     "ERRORS.DAT",
     "earlier\r\nentry\r\n"},
    {"the log's close fails",
     appendEntry,
     "close file",
     ERROR_WRITE_FAULT,
     {"lock", "unlock"},
     true,
     "ERRORS.DAT",
     "earlier\r\nentry\r\n"},
    {"the log's write cut short is taken back",
     appendEntry,
     "write file",
     0,
     {"lock", "cut back", "unlock"},
     true,
     "ERRORS.DAT",
     "earlier\r\n"},
};

class Win32FakeFiles : public ::testing::TestWithParam<FakeCase> {};

TEST_P(Win32FakeFiles, EveryCallThatKeepsAFileIsMadeInOrderAndEveryFailureIsReported) {
  const FakeCase& c = GetParam();
  const ScratchDirectory scratch{ScratchDirectory::Apart{}};
  putFile(scratch.path() / "JUBLDT.ASC", "old");
  putFile(scratch.path() / "ERRORS.DAT", "earlier\r\n");
  RecordingWin32Files files(scratch.path().wstring());
  files.failing = c.failing;
  files.failure = c.failure;
  bool failed = false;
  try {
    c.operation(files);
  } catch (const FileError&) {
    failed = true;
  }
  std::vector<std::string> calls;
  std::ranges::copy_if(files.calls, std::back_inserter(calls),
                       [](const std::string& call) { return watched.contains(call); });
  EXPECT_EQ(calls, c.calls);
  EXPECT_EQ(failed, c.fails);
  EXPECT_EQ(contentsOf(scratch.path() / c.file), c.contents);
  for (const auto& entry : fs::directory_iterator(scratch.path()))
    EXPECT_FALSE(entry.path().filename().string().starts_with(".jubl-")) << entry.path();
}

INSTANTIATE_TEST_SUITE_P(Faults, Win32FakeFiles, ::testing::ValuesIn(fakeCases), [](const auto& info) {
  std::string name = info.param.name;
  std::ranges::replace_if(
      name, [](char c) { return !std::isalnum(c); }, '_');
  return name;
});

}  // namespace
}  // namespace jubilaire
