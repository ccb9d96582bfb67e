/*
 * Tests the Win32 file functions on real files: sharing refusals, files of two names, the log's
 * lock, device names and links. The fixture sets up BBS\MISC and a SHARED directory that everyone
 * may write, since several rules depend on that difference. Failures are compared by their exact
 * text. For links, a fake layer over the real calls makes ordinary directories look like symbolic
 * links with chosen targets, and a table of such targets is walked.
 */
#include <windows.h>

#include <aclapi.h>
#include <gtest/gtest.h>
#include <sddl.h>
#include <winioctl.h>

#include <cstring>
#include <filesystem>
#include <iterator>
#include <map>
#include <ostream>
#include <string>
#include <thread>
#include <vector>

#include "fake_cases.h"
#include "file_system.h"
#include "scratch_directory.h"
#include "win32_files.h"

// The Win32 side's own rules: what Wine can show of them. Links cannot be made
// from a program under Wine, so tools/windows-ci.sh tries those with JUBL.EXE.
namespace jubilaire {
namespace {

namespace fs = std::filesystem;

// Counts temporary files as well, so an exact count shows that none was left behind.
long entriesIn(const fs::path& directory) { return std::distance(fs::directory_iterator(directory), {}); }

// Takes a plain function pointer, so the lambdas given to it cannot capture anything and must
// spell out their paths.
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
  // A protected list with two entries, full access for the system and for everyone, both inherited
  // by files and directories made inside later.
  ASSERT_TRUE(ConvertStringSecurityDescriptorToSecurityDescriptorW(L"D:P(A;OICI;FA;;;SY)(A;OICI;FA;;;WD)",
                                                                   SDDL_REVISION_1, &descriptor, nullptr));
  BOOL present = FALSE, defaulted = FALSE;
  PACL list = nullptr;
  // The list points into the descriptor, which therefore has to live until the list has been set.
  GetSecurityDescriptorDacl(descriptor, &present, &list, &defaulted);
  EXPECT_EQ(SetNamedSecurityInfoW(const_cast<wchar_t*>(directory), SE_FILE_OBJECT,
                                  DACL_SECURITY_INFORMATION | PROTECTED_DACL_SECURITY_INFORMATION, nullptr, nullptr,
                                  list, nullptr),
            ERROR_SUCCESS);
  LocalFree(descriptor);
}

class Win32FileSystemTest : public ::testing::Test {
 protected:
  // The scratch member is built before this body runs, so the relative names here fall inside it.
  Win32FileSystemTest() {
    fs::create_directories("BBS/MISC");
    fs::create_directories("SHARED");
    letEveryoneWrite(L"SHARED");
  }

  ScratchDirectory scratch;
};

TEST_F(Win32FileSystemTest, AReplaceRefusedBecauseTheOldFileIsInUseLeavesNothingBehind) {
  putFile("BBS/MISC/DAY.ANS", "old");
  // The reader shares reading and writing but not deletion, and that is what keeps the old file
  // from being replaced while the handle is open.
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
    // Both names are one file, so an append through ERRORS.DAT shows in PLANTED.DAT. That is
    // allowed in BBS\MISC and refused in SHARED.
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
  // Together the halves give offset 0x7FFFFFFFFFFFFFFE, far past the contents. Windows locks bind
  // readers too, so a lock on the text itself would make the check below fail to read it. The
  // append waits only if it locks this same byte.
  turn.Offset = 0xFFFFFFFE;
  turn.OffsetHigh = 0x7FFFFFFF;
  ASSERT_TRUE(LockFileEx(other, LOCKFILE_EXCLUSIVE_LOCK, 0, 1, 0, &turn));
  std::thread run([] { appendFile(systemFiles(), "ERRORS.DAT", "second\r\n"); });
  // Long enough for the thread to reach the lock. The unchanged log then shows that it is waiting.
  std::this_thread::sleep_for(std::chrono::milliseconds(300));
  EXPECT_EQ(contentsOf("ERRORS.DAT"), "first\r\n");
  // Has to come before the join, which would otherwise wait for a thread that waits for this lock.
  UnlockFileEx(other, 0, 1, 0, &turn);
  run.join();
  CloseHandle(other);
  EXPECT_EQ(contentsOf("ERRORS.DAT"), "first\r\nsecond\r\n");
}

TEST_F(Win32FileSystemTest, AFileOfTwoNamesIsReplacedByANewFileWhereOthersCanWrite) {
  putFile("SHARED/DAY.ANS", "old");
  fs::create_hard_link("SHARED/DAY.ANS", "SHARED/PLANTED.ANS");
  // The name gets a new file and the old one is not rewritten, so the second name keeps "old". Two
  // entries mean no temporary file remains.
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

// Wine reads no link's stored target, so these links are the fake's: a name in
// `links` is a symbolic link to its target there (none: it has no target to
// read).
struct StoredLink {
  std::wstring target;
  bool relative;
};

// Passes calls on to the real system and remembers which name each handle was opened by, because a
// link's target is asked for by handle and not by path. Links are matched by the last part of the
// path alone, exactly as spelled, so MISC is a link in whatever directory it is met.
class FakeLinks : public Win32Files {
 public:
  explicit FakeLinks(std::map<std::wstring, StoredLink> links) : links_(std::move(links)) {}

  HANDLE createFile(const wchar_t* path, DWORD access, DWORD sharing, DWORD creation, DWORD flags) override {
    const HANDLE file = Win32Files::createFile(path, access, sharing, creation, flags);
    // Assigned and not inserted: the system reuses handle values after a close, and the newest
    // name must win.
    opened_[file] = nameIn(path);
    return file;
  }
  DWORD getFileAttributes(const wchar_t* path) override {
    const DWORD attributes = Win32Files::getFileAttributes(path);
    // A failed query returns all bits set, so adding the flag leaves it recognisable as a failure.
    return links_.contains(nameIn(path)) ? attributes | FILE_ATTRIBUTE_REPARSE_POINT : attributes;
  }
  BOOL deviceIoControl(HANDLE file, DWORD code, void* out, DWORD size, DWORD* got) override {
    // A handle that was not opened here gets an empty name, which matches no link, and goes on to
    // the real call. So does a link without a target, whose real directory has no link data to
    // give.
    const auto link = links_.find(opened_[file]);
    if (code != FSCTL_GET_REPARSE_POINT || link == links_.end() || link->second.target.empty())
      return Win32Files::deviceIoControl(file, code, out, size, got);
    const std::vector<unsigned char> data = symbolicLinkData(link->second);
    std::memcpy(out, data.data(), data.size());
    *got = static_cast<DWORD>(data.size());
    return TRUE;
  }

 private:
  static std::wstring nameIn(const wchar_t* path) { return fs::path(path).filename().wstring(); }

  // As the system stores it: the head, the flags, then the substitute name.
  static std::vector<unsigned char> symbolicLinkData(const StoredLink& link) {
    const auto nameSize = static_cast<USHORT>(link.target.size() * sizeof(wchar_t));
    // The first two places are overwritten by the four-byte tag. The substitute name starts at
    // offset 0 with nameSize bytes, and an empty print name follows it. For "..\BBS\MISC", 11
    // characters or 22 bytes, the whole is 16 + 4 + 22 = 42 bytes.
    const USHORT head[] = {0, 0, 0, 0, 0, nameSize, nameSize, 0};
    const ULONG tag = IO_REPARSE_TAG_SYMLINK;
    const ULONG flags = link.relative ? SYMLINK_FLAG_RELATIVE : 0;
    std::vector<unsigned char> data(sizeof head + sizeof flags + nameSize);
    std::memcpy(data.data(), head, sizeof head);
    std::memcpy(data.data(), &tag, sizeof tag);
    std::memcpy(data.data() + sizeof head, &flags, sizeof flags);
    std::memcpy(data.data() + sizeof head + sizeof flags, link.target.data(), nameSize);
    return data;
  }

  std::map<std::wstring, StoredLink> links_;
  std::map<HANDLE, std::wstring> opened_;
};

struct LinkCase {
  const char* name;
  StoredLink misc;  // BBS\MISC, a link of the running user in a directory no one else can write
  std::string cause;
};

// Found by GoogleTest by its name and signature; without it a failing case would be printed as raw
// bytes.
void PrintTo(const LinkCase& c, std::ostream* out) { *out << c.name; }

// An absolute target is given from the scratch directory, and stored in full.
StoredLink asStored(const StoredLink& link) {
  if (link.relative) return link;
  return {L"\\??\\" + fs::absolute(link.target).wstring(), false};
}

class TrustedLinkTarget : public Win32FileSystemTest, public ::testing::WithParamInterface<LinkCase> {};

// INNER, in the directory everyone may write, is a link no one may follow.
TEST_P(TrustedLinkTarget, IsWalkedNameByName) {
  // INNER and MISC are ordinary directories on disk; the fake alone makes them links.
  fs::create_directories("SHARED/INNER");
  fs::create_directories("OWN");
  const LinkCase& c = GetParam();
  FakeLinks files({{L"MISC", asStored(c.misc)}, {L"INNER", {L"", false}}});
  std::string cause = "no failure";
  try {
    replaceFile(files, "BBS\\MISC\\DAY.ANS", "new");
  } catch (const FileError& e) {
    cause = e.what();
  }
  EXPECT_EQ(cause, c.cause);
}

// A relative target starts from the link's own directory, BBS, so "..\SHARED\INNER" arrives at the
// same link as the absolute one. "..\BBS\MISC" leads back to itself, and the walk has to give up
// with an error instead of going round forever.
const LinkCase linkCases[] = {
    {"through a link in a directory others can write",
     {L"SHARED\\INNER", false},
     "BBS\\MISC\\DAY.ANS: a link in a directory others can write, not followed"},
    {"relative, through that link",
     {L"..\\SHARED\\INNER", true},
     "BBS\\MISC\\DAY.ANS: a link in a directory others can write, not followed"},
    {"a directory of the running user's", {L"OWN", false}, "no failure"},
    {"itself", {L"..\\BBS\\MISC", true}, "BBS\\MISC\\DAY.ANS: Too many levels of symbolic links"},
};

INSTANTIATE_TEST_SUITE_P(Links, TrustedLinkTarget, ::testing::ValuesIn(linkCases),
                         [](const auto& info) { return testNameOf(info.param.name); });

}  // namespace
}  // namespace jubilaire
