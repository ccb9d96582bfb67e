#include <windows.h>

#include <cerrno>
#include <optional>
#include <string>
#include <utility>

#include "dos_path.h"
#include "file_system.h"
#include "shown_text.h"
#include "win32_files.h"
#include "win32_handle.h"
#include "win32_held_path.h"

namespace jubilaire {

namespace {

using win32::errnoOf;
using win32::Handle;
using win32::HeldPath;

constexpr std::string_view lineEnd = "\r\n";

[[noreturn]] void failWithErrno(std::string_view dosPath, int error) { throw fileError(dosPath, error); }
[[noreturn]] void failWithErrno(std::string_view dosPath, std::string_view cause) { throw fileError(dosPath, cause); }

[[noreturn]] void fail(std::string_view dosPath, DWORD error) { failWithErrno(dosPath, errnoOf(error)); }

// DOS paths are native here: a drive letter and backslashes mean what they say,
// and the bytes are in the code page Windows uses for narrow file names.
std::wstring widePath(std::string_view dosPath) {
  if (dosPath.find('\0') != std::string_view::npos) throw fileError(dosPath, "a file name cannot hold a NUL byte");
  if (dosPath.empty()) return L"";
  const int size = static_cast<int>(dosPath.size());
  std::wstring wide(MultiByteToWideChar(CP_ACP, 0, dosPath.data(), size, nullptr, 0), L'\0');
  MultiByteToWideChar(CP_ACP, 0, dosPath.data(), size, wide.data(), static_cast<int>(wide.size()));
  return wide;
}

std::wstring directoryOf(const std::wstring& path) {
  const size_t end = path.find_last_of(L"\\/:");
  return end == std::wstring::npos ? L"" : path.substr(0, end + 1);
}

// Writes everything or returns the error of the failure.
DWORD writeAll(Win32FileCalls& files, HANDLE file, std::string_view bytes) {
  while (!bytes.empty()) {
    const DWORD size = bytes.size() > (1u << 20) ? (1u << 20) : static_cast<DWORD>(bytes.size());
    DWORD written = 0;
    if (!files.writeFile(file, bytes.data(), size, &written)) return GetLastError();
    if (written == 0) return ERROR_DISK_FULL;
    bytes.remove_prefix(written);
  }
  return 0;
}

// The new contents end the file and are on the disk before the close, so that a
// rename after it never names a file short of them.
DWORD writeAndClose(Win32FileCalls& files, Handle& file, std::string_view bytes) {
  DWORD error = writeAll(files, file.get(), bytes);
  if (error == 0 && !files.setEndOfFile(file.get())) error = GetLastError();
  if (error == 0 && !files.flushFileBuffers(file.get())) error = GetLastError();
  const DWORD closeError = file.close();
  return error != 0 ? error : closeError;
}

enum class Existing { None, RegularFile, ReadOnlyFile, Directory, Device };

// What stands at the path now; a failure other than a missing file throws.
Existing existingAt(Win32FileCalls& files, std::string_view dosPath, const std::wstring& path) {
  Handle file(files, files.createFile(path.c_str(), FILE_READ_ATTRIBUTES,
                                      FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, OPEN_EXISTING,
                                      FILE_FLAG_BACKUP_SEMANTICS));
  if (!file.valid()) {
    const DWORD error = GetLastError();
    if (error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND) return Existing::None;
    fail(dosPath, error);
  }
  if (files.getFileType(file.get()) != FILE_TYPE_DISK) return Existing::Device;
  BY_HANDLE_FILE_INFORMATION information{};
  if (!files.getFileInformationByHandle(file.get(), &information)) fail(dosPath, GetLastError());
  if (information.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) return Existing::Directory;
  if (information.dwFileAttributes & FILE_ATTRIBUTE_READONLY) return Existing::ReadOnlyFile;
  return Existing::RegularFile;
}

constexpr std::string_view deviceCause = "a device, not a file";

// Only a file on a disk is read or written: a pipe or a device, opened by a
// name that is none of DOS's, is refused before a byte goes either way.
void checkDiskFile(Win32FileCalls& files, std::string_view dosPath, const Handle& file) {
  const DWORD type = files.getFileType(file.get());
  if (type == FILE_TYPE_PIPE) failWithErrno(dosPath, "a FIFO, not a file");
  if (type != FILE_TYPE_DISK) failWithErrno(dosPath, deviceCause);
}

// A file with a second name is not written through where another user could
// have planted that name.
void refuseOtherNames(Win32FileCalls& files, std::string_view dosPath, const Handle& file, bool othersWriteDirectory,
                      std::string_view refusal) {
  BY_HANDLE_FILE_INFORMATION information{};
  if (!othersWriteDirectory) return;
  if (!files.getFileInformationByHandle(file.get(), &information)) fail(dosPath, GetLastError());
  if (information.nNumberOfLinks > 1) failWithErrno(dosPath, refusal);
}

void writeInPlace(Win32FileCalls& files, std::string_view dosPath, const std::wstring& path, std::string_view bytes,
                  bool othersWriteDirectory) {
  Handle file(files, files.createFile(path.c_str(), GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, OPEN_EXISTING,
                                      FILE_ATTRIBUTE_NORMAL));
  if (!file.valid()) fail(dosPath, GetLastError());
  checkDiskFile(files, dosPath, file);
  refuseOtherNames(files, dosPath, file, othersWriteDirectory,
                   "a file of more than one name in a directory others can write, not rewritten in place");
  if (const DWORD error = writeAndClose(files, file, bytes)) fail(dosPath, error);
}

HANDLE openBeside(Win32FileCalls& files, const std::wstring& path, std::wstring& temporary) {
  static int serial = 0;
  for (;;) {
    temporary = directoryOf(path) + L".jubl-" + std::to_wstring(GetCurrentProcessId()) + L"-" +
                std::to_wstring(++serial) + L".tmp";
    const HANDLE file = files.createFile(temporary.c_str(), GENERIC_WRITE, 0, CREATE_NEW, FILE_ATTRIBUTE_NORMAL);
    if (file != INVALID_HANDLE_VALUE || GetLastError() != ERROR_FILE_EXISTS) return file;
  }
}

DWORD moveOver(Win32FileCalls& files, const std::wstring& temporary, const std::wstring& path) {
  if (files.moveFileEx(temporary.c_str(), path.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) return 0;
  return GetLastError();
}

// ReplaceFileW keeps the old file's attributes and security. It is given a name
// of ours for the old file, removed after: without one, Wine's makes a name of
// its own, which it leaves behind when the old file cannot be moved. Where it
// cannot be used (another volume's rules, say) the new file is moved over the
// old one.
DWORD putInPlace(Win32FileCalls& files, const std::wstring& temporary, const std::wstring& path, bool replacing) {
  if (!replacing) return moveOver(files, temporary, path);
  const std::wstring old = temporary.substr(0, temporary.rfind(L'.')) + L".old";
  if (files.replaceFile(path.c_str(), temporary.c_str(), old.c_str(), REPLACEFILE_IGNORE_MERGE_ERRORS)) {
    files.deleteFile(old.c_str());
    return 0;
  }
  const DWORD error = GetLastError();
  if (error != ERROR_UNABLE_TO_MOVE_REPLACEMENT_2) return moveOver(files, temporary, path);
  files.moveFileEx(old.c_str(), path.c_str(), 0);
  return error;
}

bool refusesNewFiles(DWORD error) { return error == ERROR_ACCESS_DENIED || error == ERROR_WRITE_PROTECT; }

// Where the directory lets no new file be made, an existing file is rewritten
// in place instead, as on POSIX.
void writeBeside(Win32FileCalls& files, std::string_view dosPath, const std::wstring& path, std::string_view bytes,
                 bool replacing, bool othersWriteDirectory) {
  std::wstring temporary;
  Handle file(files, openBeside(files, path, temporary));
  if (!file.valid()) {
    const DWORD error = GetLastError();
    if (replacing && refusesNewFiles(error)) return writeInPlace(files, dosPath, path, bytes, othersWriteDirectory);
    fail(dosPath, error);
  }
  DWORD error = writeAndClose(files, file, bytes);
  if (error == 0) error = putInPlace(files, temporary, path, replacing);
  if (error == 0) return;
  files.deleteFile(temporary.c_str());
  fail(dosPath, error);
}

// The log cannot be a directory or a read-only file; anything else is opened.
void checkAppendable(Win32FileCalls& files, std::string_view dosPath, const std::wstring& path) {
  const DWORD attributes = files.getFileAttributes(path.c_str());
  if (attributes == INVALID_FILE_ATTRIBUTES) return;
  if (attributes & FILE_ATTRIBUTE_DIRECTORY) failWithErrno(dosPath, EISDIR);
  if (attributes & FILE_ATTRIBUTE_READONLY) failWithErrno(dosPath, EACCES);
}

// Reads to the end, to at most one byte past the limit; returns the error of a
// failure, or 0.
DWORD readAll(Win32FileCalls& files, HANDLE file, std::string& bytes) {
  char buffer[8192];
  while (bytes.size() <= readLimit) {
    DWORD got = 0;
    if (!files.readFile(file, buffer, sizeof buffer, &got, nullptr)) {
      const DWORD error = GetLastError();
      return error == ERROR_BROKEN_PIPE || error == ERROR_HANDLE_EOF ? 0 : error;
    }
    if (got == 0) return 0;
    bytes.append(buffer, got);
  }
  return 0;
}

std::optional<LONGLONG> diskFileSize(Win32FileCalls& files, HANDLE file) {
  LARGE_INTEGER size{};
  if (files.getFileType(file) != FILE_TYPE_DISK || !files.getFileSizeEx(file, &size)) return std::nullopt;
  return size.QuadPart;
}

// Whether the log's last line lacks its CR LF, so that a new entry would run on
// from it.
bool endsInsideALine(Win32FileCalls& files, HANDLE file, LONGLONG size) {
  if (size == 0) return false;
  char last[2] = {};
  const LONGLONG from = size >= 2 ? size - 2 : 0;
  OVERLAPPED at{};
  at.Offset = static_cast<DWORD>(from);
  at.OffsetHigh = static_cast<DWORD>(from >> 32);
  DWORD got = 0;
  if (!files.readFile(file, last, 2, &got, &at)) return false;
  return std::string_view(last, got) != lineEnd;
}

// The log keeps no part of an entry: a handle of its own for the cut, since the
// appending one can only add.
void takeBack(Win32FileCalls& files, const std::wstring& path, LONGLONG size) {
  Handle file(files, files.createFile(path.c_str(), GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, OPEN_EXISTING,
                                      FILE_ATTRIBUTE_NORMAL));
  FILE_END_OF_FILE_INFO end{};
  end.EndOfFile.QuadPart = size;
  if (file.valid()) files.setFileInformationByHandle(file.get(), FileEndOfFileInfo, &end, sizeof end);
}

// A handle that may append but not write goes to the end with each write. It
// may read as well where it is allowed to, to see how the log ends.
// Runs take turns at the log: each waits for a lock on one byte far past any
// end the log can have, since a lock on its bytes would refuse their readers.
// A handle that may only append can take no lock, and goes without.
class LogTurn {
 public:
  LogTurn(Win32FileCalls& files, HANDLE file) : files_(files), file_(file) {
    OVERLAPPED at = farByte();
    taken_ = files_.lockFileEx(file_, LOCKFILE_EXCLUSIVE_LOCK, 1, 0, &at);
  }
  ~LogTurn() {
    OVERLAPPED at = farByte();
    if (taken_) files_.unlockFileEx(file_, 1, 0, &at);
  }
  LogTurn(const LogTurn&) = delete;
  LogTurn& operator=(const LogTurn&) = delete;

 private:
  static OVERLAPPED farByte() {
    OVERLAPPED at{};
    at.Offset = 0xFFFFFFFE;
    at.OffsetHigh = 0x7FFFFFFF;
    return at;
  }

  Win32FileCalls& files_;
  HANDLE file_;
  bool taken_ = false;
};

// The entry, on a line of its own, written in this run's turn; a write that
// fails part-way is taken back to the size seen in the same turn, so that only
// its own bytes go. Returns the error of a failure, or 0.
DWORD appendEntry(Win32FileCalls& files, HANDLE file, const std::wstring& path, std::string_view bytes) {
  const LogTurn turn(files, file);
  const std::optional<LONGLONG> size = diskFileSize(files, file);
  std::string entry(size && endsInsideALine(files, file, *size) ? lineEnd : "");
  entry += bytes;
  DWORD written = 0;
  const bool wrote = files.writeFile(file, entry.data(), static_cast<DWORD>(entry.size()), &written);
  const DWORD error = !wrote ? GetLastError() : written < entry.size() ? ERROR_DISK_FULL : 0;
  if (error != 0 && written > 0 && size) takeBack(files, path, *size);
  return error;
}

HANDLE openForAppend(Win32FileCalls& files, const std::wstring& path) {
  for (const DWORD access : {DWORD{FILE_APPEND_DATA | FILE_READ_DATA}, DWORD{FILE_APPEND_DATA}}) {
    const HANDLE file =
        files.createFile(path.c_str(), access, FILE_SHARE_READ | FILE_SHARE_WRITE, OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL);
    if (file != INVALID_HANDLE_VALUE || GetLastError() != ERROR_ACCESS_DENIED) return file;
  }
  return INVALID_HANDLE_VALUE;
}

bool isDirectory(Win32FileCalls& files, const std::wstring& path) {
  const DWORD attributes = files.getFileAttributes(path.c_str());
  return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY);
}

}  // namespace

std::string readFile(Files& neutral, std::string_view dosPath) {
  Win32FileCalls& files = win32Calls(neutral);
  const HeldPath held(files, dosPath, widePath(dosPath));
  const std::wstring& path = held.path();
  Handle file(files,
              files.createFile(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                               OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL));
  if (!file.valid()) {
    const DWORD error = GetLastError();
    if (isDirectory(files, path)) failWithErrno(dosPath, EISDIR);
    fail(dosPath, error);
  }
  checkDiskFile(files, dosPath, file);
  std::string bytes;
  if (const DWORD error = readAll(files, file.get(), bytes)) fail(dosPath, error);
  if (bytes.size() > readLimit) failWithErrno(dosPath, "larger than 1 MiB, too large to be read");
  return bytes;
}

// The held paths are free of links, so a file lies beneath the directory
// where its path begins with the directory's.
std::string readOwnFileBeneath(Files& neutral, std::string_view dosPath, std::string_view directory) {
  Win32FileCalls& files = win32Calls(neutral);
  const HeldPath top(files, directory, widePath(directory));
  const std::wstring within = top.path().ends_with(L'\\') ? top.path() : top.path() + L'\\';
  {
    const HeldPath held(files, dosPath, widePath(dosPath));
    const std::wstring& path = held.path();
    const bool beneath =
        path.size() > within.size() && CompareStringOrdinal(path.data(), static_cast<int>(within.size()), within.data(),
                                                            static_cast<int>(within.size()), TRUE) == CSTR_EQUAL;
    if (!beneath) failWithErrno(dosPath, "a symbolic link leads it out of " + shownText(directory));
  }
  return readFile(files, dosPath);
}

void replaceFile(Files& neutral, std::string_view dosPath, std::string_view bytes, Writers) {
  Win32FileCalls& files = win32Calls(neutral);
  refuseDosDevice(dosPath);
  const HeldPath held(files, dosPath, widePath(dosPath));
  const std::wstring& path = held.path();
  const bool othersWrite = held.directoryWritableByOthers();
  switch (existingAt(files, dosPath, path)) {
    case Existing::None: return writeBeside(files, dosPath, path, bytes, false, othersWrite);
    case Existing::RegularFile: return writeBeside(files, dosPath, path, bytes, true, othersWrite);
    case Existing::ReadOnlyFile: failWithErrno(dosPath, EACCES);
    case Existing::Directory: failWithErrno(dosPath, EISDIR);
    case Existing::Device: failWithErrno(dosPath, deviceCause);
  }
}

void appendFile(Files& neutral, std::string_view dosPath, std::string_view bytes) {
  Win32FileCalls& files = win32Calls(neutral);
  refuseDosDevice(dosPath);
  const HeldPath held(files, dosPath, widePath(dosPath));
  const std::wstring& path = held.path();
  checkAppendable(files, dosPath, path);
  if (existingAt(files, dosPath, path) == Existing::Device) failWithErrno(dosPath, deviceCause);
  Handle file(files, openForAppend(files, path));
  if (!file.valid()) fail(dosPath, GetLastError());
  checkDiskFile(files, dosPath, file);
  refuseOtherNames(files, dosPath, file, held.directoryWritableByOthers(),
                   "a file of more than one name in a directory others can write, not appended to");
  DWORD error = appendEntry(files, file.get(), path, bytes);
  const DWORD closeError = file.close();
  if (error == 0) error = closeError;
  if (error != 0) fail(dosPath, error);
}

}  // namespace jubilaire
