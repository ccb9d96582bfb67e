/*
 * Reads, replaces and appends to files through the Win32 API. The public functions first turn the
 * path into wide characters, and failures end in a FileError that starts with the path as the
 * caller gave it. To replace a file, the code looks at what stands at the path: a missing or
 * regular file gets its bytes through a temporary file in the same directory, a device is written
 * directly, and a directory or read-only file is refused. Inner helpers pass Win32 error codes,
 * with 0 for success, until one of the fail helpers throws.
 */
#include <windows.h>

#include <cerrno>
#include <cstring>
#include <string>
#include <utility>

#include "file_system.h"

namespace jubilaire {

namespace {

// Failures are reported with the C library's texts, as on POSIX.
int errnoOf(DWORD error) {
  switch (error) {
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND:
    case ERROR_INVALID_DRIVE:
    case ERROR_BAD_NETPATH:
    case ERROR_BAD_NET_NAME:
      return ENOENT;
    case ERROR_ACCESS_DENIED:
    case ERROR_SHARING_VIOLATION:
    case ERROR_LOCK_VIOLATION:
    case ERROR_WRITE_PROTECT:
      return EACCES;
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL:
      return ENOSPC;
    case ERROR_FILE_EXISTS:
    case ERROR_ALREADY_EXISTS:
      return EEXIST;
    case ERROR_INVALID_NAME:
    case ERROR_BAD_PATHNAME:
    case ERROR_DIRECTORY:
      return EINVAL;
    // Codes without a case above all read as a general input/output error.
    default:
      return EIO;
  }
}

[[noreturn]] void failWithErrno(std::string_view dosPath, int error) {
  throw FileError(std::string(dosPath) + ": " + std::strerror(error));
}

[[noreturn]] void fail(std::string_view dosPath, DWORD error) { failWithErrno(dosPath, errnoOf(error)); }

// DOS paths are native here: a drive letter and backslashes mean what they say,
// and the bytes are in the code page Windows uses for narrow file names.
std::wstring widePath(std::string_view dosPath) {
  // The Win32 calls take the path as a C string, which would end at the NUL and name another file.
  if (dosPath.find('\0') != std::string_view::npos)
    throw FileError(std::string(dosPath) + ": a file name cannot hold a NUL byte");
  // MultiByteToWideChar treats a length of 0 as an error, so an empty path is answered here.
  if (dosPath.empty()) return L"";
  const int size = static_cast<int>(dosPath.size());
  std::wstring wide(MultiByteToWideChar(CP_ACP, 0, dosPath.data(), size, nullptr, 0), L'\0');
  MultiByteToWideChar(CP_ACP, 0, dosPath.data(), size, wide.data(), static_cast<int>(wide.size()));
  return wide;
}

std::wstring directoryOf(const std::wstring& path) {
  // The colon counts as an end too, so \"C:A.TXT\" gives \"C:\" and stays on its drive. A bare
  // name gives an empty text, the current directory.
  const size_t end = path.find_last_of(L"\\/:");
  return end == std::wstring::npos ? L"" : path.substr(0, end + 1);
}

// Owns one Win32 file handle and closes it on every way out, exceptions included. It cannot be
// copied, as two owners would close the same handle twice.
class Handle {
 public:
  explicit Handle(HANDLE handle) : handle_(handle) {}
  ~Handle() {
    if (valid()) CloseHandle(handle_);
  }
  Handle(const Handle&) = delete;
  Handle& operator=(const Handle&) = delete;
  bool valid() const { return handle_ != INVALID_HANDLE_VALUE; }
  HANDLE get() const { return handle_; }
  // Closes now; the error of a failed close, or 0.
  DWORD close() {
    // Marked invalid before closing, so the destructor does not close it again.
    const HANDLE handle = std::exchange(handle_, INVALID_HANDLE_VALUE);
    return CloseHandle(handle) ? 0 : GetLastError();
  }

 private:
  HANDLE handle_;
};

// Writes everything or returns the error of the failure.
DWORD writeAll(HANDLE file, std::string_view bytes) {
  while (!bytes.empty()) {
    // At most 1 MiB goes out per call, which also keeps the size within a DWORD.
    const DWORD size = bytes.size() > (1u << 20) ? (1u << 20) : static_cast<DWORD>(bytes.size());
    DWORD written = 0;
    if (!WriteFile(file, bytes.data(), size, &written, nullptr)) return GetLastError();
    // A write that succeeds with no bytes would repeat forever, so it is taken as a full disk.
    if (written == 0) return ERROR_DISK_FULL;
    bytes.remove_prefix(written);
  }
  return 0;
}

DWORD writeAndClose(Handle& file, std::string_view bytes) {
  const DWORD error = writeAll(file.get(), bytes);
  const DWORD closeError = file.close();
  // The file is closed either way; a write error comes before the close error because it happened
  // first.
  return error != 0 ? error : closeError;
}

enum class Existing { None, RegularFile, ReadOnlyFile, Directory, Device };

// What stands at the path now; a failure other than a missing file throws.
Existing existingAt(std::string_view dosPath, const std::wstring& path) {
  // Asks only for attributes and shares everything, so files in use elsewhere can still be looked
  // at. Without FILE_FLAG_BACKUP_SEMANTICS a directory could not be opened at all.
  Handle file(CreateFileW(path.c_str(), FILE_READ_ATTRIBUTES, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                          nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr));
  if (!file.valid()) {
    const DWORD error = GetLastError();
    if (error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND) return Existing::None;
    fail(dosPath, error);
  }
  // NUL, for example, is not a disk file and ends here, before the file information is asked for.
  if (GetFileType(file.get()) != FILE_TYPE_DISK) return Existing::Device;
  BY_HANDLE_FILE_INFORMATION information{};
  if (!GetFileInformationByHandle(file.get(), &information)) fail(dosPath, GetLastError());
  // Tested before the read-only attribute, which a directory can carry as well.
  if (information.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) return Existing::Directory;
  if (information.dwFileAttributes & FILE_ATTRIBUTE_READONLY) return Existing::ReadOnlyFile;
  return Existing::RegularFile;
}

// Opens only what already exists and never creates a file; replaceFile uses it for devices.
void writeInPlace(std::string_view dosPath, const std::wstring& path, std::string_view bytes) {
  Handle file(CreateFileW(path.c_str(), GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING,
                          FILE_ATTRIBUTE_NORMAL, nullptr));
  if (!file.valid()) fail(dosPath, GetLastError());
  if (const DWORD error = writeAndClose(file, bytes)) fail(dosPath, error);
}

HANDLE openBeside(const std::wstring& path, std::wstring& temporary) {
  static int serial = 0;
  for (;;) {
    // The process number keeps two running programs apart and the serial keeps files of one
    // process apart. Staying in the target's directory keeps the final move on one volume.
    temporary = directoryOf(path) + L".jubl-" + std::to_wstring(GetCurrentProcessId()) + L"-" +
                std::to_wstring(++serial) + L".tmp";
    const HANDLE file =
        CreateFileW(temporary.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
    // A name already taken moves on to the next serial. With any other failure the invalid handle
    // is returned and the caller reads GetLastError, so nothing may come between that resets it.
    if (file != INVALID_HANDLE_VALUE || GetLastError() != ERROR_FILE_EXISTS) return file;
  }
}

// ReplaceFileW keeps the old file's attributes and security; where it cannot be
// used (another volume's rules, say) the new file is moved over the old one.
DWORD putInPlace(const std::wstring& temporary, const std::wstring& path, bool replacing) {
  if (replacing && ReplaceFileW(path.c_str(), temporary.c_str(), nullptr, REPLACEFILE_IGNORE_MERGE_ERRORS, nullptr,
                                nullptr))
    return 0;
  // Also the normal way for a new file. MOVEFILE_REPLACE_EXISTING covers one that has appeared at
  // the path since it was looked at.
  if (MoveFileExW(temporary.c_str(), path.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) return 0;
  return GetLastError();
}

void writeBeside(std::string_view dosPath, const std::wstring& path, std::string_view bytes, bool replacing) {
  std::wstring temporary;
  Handle file(openBeside(path, temporary));
  if (!file.valid()) fail(dosPath, GetLastError());
  // The temporary file was opened without sharing, so it must be closed before it can be moved. If
  // writing or closing fails, the target has not been touched.
  DWORD error = writeAndClose(file, bytes);
  if (error == 0) error = putInPlace(temporary, path, replacing);
  if (error == 0) return;
  // The error is already held in a variable, so deleting the leftover cannot change what is
  // reported.
  DeleteFileW(temporary.c_str());
  fail(dosPath, error);
}

// The log cannot be a directory or a read-only file; anything else is opened.
void checkAppendable(std::string_view dosPath, const std::wstring& path) {
  const DWORD attributes = GetFileAttributesW(path.c_str());
  // No attributes usually means there is no file yet; any other trouble shows when appendFile
  // opens the path.
  if (attributes == INVALID_FILE_ATTRIBUTES) return;
  if (attributes & FILE_ATTRIBUTE_DIRECTORY) failWithErrno(dosPath, EISDIR);
  if (attributes & FILE_ATTRIBUTE_READONLY) failWithErrno(dosPath, EACCES);
}

bool isDirectory(const std::wstring& path) {
  const DWORD attributes = GetFileAttributesW(path.c_str());
  return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY);
}

}  // namespace

std::string readFile(std::string_view dosPath) {
  const std::wstring path = widePath(dosPath);
  Handle file(CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                          OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
  if (!file.valid()) {
    // Saved first, because isDirectory makes a call that can change the last error. Opening a
    // directory this way fails as access denied, hence the separate check for a clearer message.
    const DWORD error = GetLastError();
    if (isDirectory(path)) failWithErrno(dosPath, EISDIR);
    fail(dosPath, error);
  }
  std::string bytes;
  char buffer[8192];
  for (;;) {
    DWORD got = 0;
    if (!ReadFile(file.get(), buffer, sizeof buffer, &got, nullptr)) {
      const DWORD error = GetLastError();
      // A pipe whose writer has closed ends with an error and not with an empty read; what was
      // read so far is the whole content.
      if (error == ERROR_BROKEN_PIPE || error == ERROR_HANDLE_EOF) return bytes;
      fail(dosPath, error);
    }
    if (got == 0) return bytes;
    bytes.append(buffer, got);
  }
}

void replaceFile(std::string_view dosPath, std::string_view bytes) {
  const std::wstring path = widePath(dosPath);
  switch (existingAt(dosPath, path)) {
    case Existing::None:
      return writeBeside(dosPath, path, bytes, false);
    case Existing::RegularFile:
      return writeBeside(dosPath, path, bytes, true);
    case Existing::ReadOnlyFile:
      // The fail helpers do not return, so this case and the next need no break.
      failWithErrno(dosPath, EACCES);
    case Existing::Directory:
      failWithErrno(dosPath, EISDIR);
    case Existing::Device:
      // A device cannot be swapped for a temporary file, so the bytes go straight to it.
      return writeInPlace(dosPath, path, bytes);
  }
}

// Data appended through a handle opened for appending only goes at the end.
void appendFile(std::string_view dosPath, std::string_view bytes) {
  const std::wstring path = widePath(dosPath);
  checkAppendable(dosPath, path);
  // OPEN_ALWAYS creates the file when it is missing. Other programs may read and write it
  // meanwhile.
  Handle file(CreateFileW(path.c_str(), FILE_APPEND_DATA, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_ALWAYS,
                          FILE_ATTRIBUTE_NORMAL, nullptr));
  if (!file.valid()) fail(dosPath, GetLastError());
  DWORD written = 0;
  const bool wrote = WriteFile(file.get(), bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr);
  // A write that succeeds but falls short is reported as a full disk.
  DWORD error = !wrote ? GetLastError() : written < bytes.size() ? ERROR_DISK_FULL : 0;
  // Closed by hand, since the destructor would drop the error of a failed close.
  const DWORD closeError = file.close();
  if (error == 0) error = closeError;
  if (error != 0) fail(dosPath, error);
}

}  // namespace jubilaire
