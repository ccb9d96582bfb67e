/*
 * Runs a table of faults against the POSIX RecordingFiles, with the operations, the starting files
 * and the checks taken from shared helpers. This side supplies the table, the calls to watch and a
 * scratch directory.
 */
#include <gtest/gtest.h>

#include <cerrno>
#include <set>
#include <string>

#include "fake_cases.h"
#include "file_system.h"
#include "posix_recording_files.h"
#include "scratch_directory.h"

namespace jubilaire {
namespace {

// The calls whose order makes a file durable, and the log's lock and cut-back.
const std::set<std::string> watched = {"fsync file", "renameAt", "fsync directory", "lock", "ftruncate"};

// The order that keeps a replacement: contents flushed, then renamed, then the directory flushed.
// The table copies this vector, so it must be initialized first.
const std::vector<std::string> replaced = {"fsync file", "renameAt", "fsync directory"};

// The expected calls end where the fault stops the work: a failed file flush leaves one call and
// the old contents. In the log cases "lock" comes first and last, so a cut-back by ftruncate
// happens between the two.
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
  // Must exist before the starting files are put into ".", and lives until the checks are done.
  const ScratchDirectory scratch;
  putStartingFiles(".");
  RecordingFiles files;
  expectFakeCase(c, files, watched, ".");
}

INSTANTIATE_TEST_SUITE_P(Faults, FakeFiles, ::testing::ValuesIn(fakeCases),
                         [](const auto& info) { return testNameOf(info.param.name); });

}  // namespace
}  // namespace jubilaire
