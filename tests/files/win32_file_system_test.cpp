#include <windows.h>

#include <aclapi.h>
#include <gtest/gtest.h>
#include <sddl.h>

#include <filesystem>
#include <iterator>
#include <string>
#include <thread>

#include "file_system.h"
#include "scratch_directory.h"

// The Win32 side's own rules: what Wine can show of them. Links cannot be made
// from a program under Wine, so tools/windows-ci.sh tries those with JUBL.EXE.
namespace jubilaire {
namespace {

namespace fs = std::filesystem;

long entriesIn(const fs::path& directory) { return std::distance(fs::directory_iterator(directory), {}); }

std::string causeOf(void (*operation)()) {
  try {
    operation();
  } catch (const FileError& e) {
    return e.what();
  }
  return "no failure";
}

// Everyone may do anything in the directory, as in a directory shared by all.
void letEveryoneWrite(const wchar_t* directory) {
  PSECURITY_DESCRIPTOR descriptor = nullptr;
  ASSERT_TRUE(ConvertStringSecurityDescriptorToSecurityDescriptorW(L"D:P(A;OICI;FA;;;SY)(A;OICI;FA;;;WD)",
                                                                   SDDL_REVISION_1, &descriptor, nullptr));
  BOOL present = FALSE, defaulted = FALSE;
  PACL list = nullptr;
  GetSecurityDescriptorDacl(descriptor, &present, &list, &defaulted);
  EXPECT_EQ(SetNamedSecurityInfoW(const_cast<wchar_t*>(directory), SE_FILE_OBJECT,
                                  DACL_SECURITY_INFORMATION | PROTECTED_DACL_SECURITY_INFORMATION, nullptr, nullptr,
                                  list, nullptr),
            ERROR_SUCCESS);
  LocalFree(descriptor);
}

class Win32FileSystemTest : public ::testing::Test {
 protected:
  Win32FileSystemTest() {
    fs::create_directories("BBS/MISC");
    fs::create_directories("SHARED");
    letEveryoneWrite(L"SHARED");
  }

  ScratchDirectory scratch;
};

TEST_F(Win32FileSystemTest, AReplaceRefusedBecauseTheOldFileIsInUseLeavesNothingBehind) {
  putFile("BBS/MISC/DAY.ANS", "old");
  const HANDLE reader = CreateFileW(L"BBS\\MISC\\DAY.ANS", GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                                    OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  ASSERT_NE(reader, INVALID_HANDLE_VALUE);
  EXPECT_EQ(causeOf([] { replaceFile(systemFiles(), "BBS\\MISC\\DAY.ANS", "new"); }),
            "BBS\\MISC\\DAY.ANS: Permission denied");
  CloseHandle(reader);
  EXPECT_EQ(contentsOf("BBS/MISC/DAY.ANS"), "old");
  EXPECT_EQ(entriesIn("BBS/MISC"), 1);
}

TEST_F(Win32FileSystemTest, AFileOfTwoNamesIsAppendedToOnlyWhereNoOneElseCanWriteItsDirectory) {
  for (const char* directory : {"BBS/MISC", "SHARED"}) {
    putFile(fs::path(directory) / "ERRORS.DAT", "kept\r\n");
    fs::create_hard_link(fs::path(directory) / "ERRORS.DAT", fs::path(directory) / "PLANTED.DAT");
  }
  appendFile(systemFiles(), "BBS\\MISC\\ERRORS.DAT", "entry\r\n");
  EXPECT_EQ(contentsOf("BBS/MISC/PLANTED.DAT"), "kept\r\nentry\r\n");
  EXPECT_EQ(causeOf([] { appendFile(systemFiles(), "SHARED\\ERRORS.DAT", "entry\r\n"); }),
            "SHARED\\ERRORS.DAT: a file of more than one name in a directory others can write, not appended to");
  EXPECT_EQ(contentsOf("SHARED/PLANTED.DAT"), "kept\r\n");
}

// Another run holds the log's turn: the append waits for it.
TEST_F(Win32FileSystemTest, AnAppendWaitsForTheTurnOfAnotherRun) {
  putFile("ERRORS.DAT", "first\r\n");
  const HANDLE other = CreateFileW(L"ERRORS.DAT", GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                                   nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  ASSERT_NE(other, INVALID_HANDLE_VALUE);
  OVERLAPPED turn{};
  turn.Offset = 0xFFFFFFFE;
  turn.OffsetHigh = 0x7FFFFFFF;
  ASSERT_TRUE(LockFileEx(other, LOCKFILE_EXCLUSIVE_LOCK, 0, 1, 0, &turn));
  std::thread run([] { appendFile(systemFiles(), "ERRORS.DAT", "second\r\n"); });
  std::this_thread::sleep_for(std::chrono::milliseconds(300));
  EXPECT_EQ(contentsOf("ERRORS.DAT"), "first\r\n");
  UnlockFileEx(other, 0, 1, 0, &turn);
  run.join();
  CloseHandle(other);
  EXPECT_EQ(contentsOf("ERRORS.DAT"), "first\r\nsecond\r\n");
}

TEST_F(Win32FileSystemTest, AFileOfTwoNamesIsReplacedByANewFileWhereOthersCanWrite) {
  putFile("SHARED/DAY.ANS", "old");
  fs::create_hard_link("SHARED/DAY.ANS", "SHARED/PLANTED.ANS");
  replaceFile(systemFiles(), "SHARED\\DAY.ANS", "new");
  EXPECT_EQ(contentsOf("SHARED/DAY.ANS"), "new");
  EXPECT_EQ(contentsOf("SHARED/PLANTED.ANS"), "old");
  EXPECT_EQ(entriesIn("SHARED"), 2);
}

TEST_F(Win32FileSystemTest, ADeviceByItsWin32NameIsRefused) {
  EXPECT_EQ(causeOf([] { replaceFile(systemFiles(), "\\\\.\\PhysicalDrive0", "new"); }),
            "\\\\.\\PhysicalDrive0: a device, not a file");
  EXPECT_EQ(causeOf([] { appendFile(systemFiles(), "\\\\.\\pipe\\jubl", "new"); }),
            "\\\\.\\pipe\\jubl: a device, not a file");
}

}  // namespace
}  // namespace jubilaire
