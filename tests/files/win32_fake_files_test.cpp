/*
 * Runs the Windows file operations through a recording set of files that can make a chosen call
 * fail. Each case gives an action and the failure to cause, then the watched calls expected in
 * order, whether an error is reported, and what a file holds afterwards. The same parameterised
 * test runs all the cases, each in a fresh scratch directory.
 */
#include <windows.h>

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "fake_cases.h"
#include "file_system.h"
#include "scratch_directory.h"
#include "win32_recording_files.h"

namespace jubilaire {
namespace {

// The calls whose order makes a file durable, and the log's lock and cut-back.
// The directory needs no flush of its own: the move writes through.
const std::set<std::string> watched = {"flush file", "replace", "move", "lock", "unlock", "cut back"};

// The expected call for this file is a move, while the existing JUBLDT.ASC is replaced.
void makeBulletin(Files& files) { replaceFile(files, "JUBLDT.ANS", "new"); }

// Closing and writing are not among the watched calls, so a case where one of them fails lists
// only the calls around it. When the log's close fails the entry stays, but a write cut short is
// cut back before the lock is released.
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
  putStartingFiles(scratch.path());
  RecordingWin32Files files(scratch.path().wstring());
  expectFakeCase(c, files, watched, scratch.path());
}

// Case names hold spaces and apostrophes, which gtest does not accept in a test's name.
INSTANTIATE_TEST_SUITE_P(Faults, Win32FakeFiles, ::testing::ValuesIn(fakeCases),
                         [](const auto& info) { return testNameOf(info.param.name); });

}  // namespace
}  // namespace jubilaire
