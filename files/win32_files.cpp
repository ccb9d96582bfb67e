/*
 * Hands file operations straight to the Win32 API, with the parameters the program does not use
 * fixed here to null or zero. Only getFullPathName looks at the working directory; the other calls
 * that take a path pass it on unchanged. A relative path must therefore go through getFullPathName
 * first, as HeldPath does, or it starts from the process's own directory. The free functions at
 * the end work on whichever Files they are given, and systemFiles supplies the shared one.
 */
#include "win32_files.h"

#include <aclapi.h>

#include <filesystem>
#include <utility>

#include "file_system.h"
#include "settings.h"

namespace jubilaire {

Win32Files::Win32Files(std::wstring workingDirectory) : workingDirectory_(std::move(workingDirectory)) {}

// A path joined to the working directory keeps its own drive or root where it
// names one, as the system's working directory does.
DWORD Win32Files::getFullPathName(const wchar_t* path, DWORD size, wchar_t* buffer) {
  // An empty path goes to the system as it is: joined, it would come out as the working directory
  // itself.
  if (workingDirectory_.empty() || !*path) return GetFullPathNameW(path, size, buffer, nullptr);
  // With "C:\work", "a\b.txt" becomes "C:\work\a\b.txt", "\b.txt" becomes "C:\b.txt" and
  // "D:\b.txt" stays as it is.
  const std::wstring joined = (std::filesystem::path(workingDirectory_) / path).wstring();
  return GetFullPathNameW(joined.c_str(), size, buffer, nullptr);
}

// The caller owns the handle. A failure is INVALID_HANDLE_VALUE, not null, which is what
// Handle::valid tests.
HANDLE Win32Files::createFile(const wchar_t* path, DWORD access, DWORD sharing, DWORD creation, DWORD flags) {
  return CreateFileW(path, access, sharing, nullptr, creation, flags, nullptr);
}

BOOL Win32Files::readFile(HANDLE file, void* buffer, DWORD size, DWORD* got, OVERLAPPED* at) {
  return ReadFile(file, buffer, size, got, at);
}

// Takes no offset, unlike readFile, so the bytes go where the handle's file pointer stands.
BOOL Win32Files::writeFile(HANDLE file, const void* bytes, DWORD size, DWORD* written) {
  return WriteFile(file, bytes, size, written, nullptr);
}

BOOL Win32Files::setEndOfFile(HANDLE file) { return SetEndOfFile(file); }

BOOL Win32Files::flushFileBuffers(HANDLE file) { return FlushFileBuffers(file); }

BOOL Win32Files::closeHandle(HANDLE file) { return CloseHandle(file); }

DWORD Win32Files::getFileType(HANDLE file) { return GetFileType(file); }

BOOL Win32Files::getFileSizeEx(HANDLE file, LARGE_INTEGER* size) { return GetFileSizeEx(file, size); }

BOOL Win32Files::getFileInformationByHandle(HANDLE file, BY_HANDLE_FILE_INFORMATION* information) {
  return GetFileInformationByHandle(file, information);
}

BOOL Win32Files::getFileInformationByHandleEx(HANDLE file, FILE_INFO_BY_HANDLE_CLASS kind, void* information,
                                              DWORD size) {
  return GetFileInformationByHandleEx(file, kind, information, size);
}

BOOL Win32Files::setFileInformationByHandle(HANDLE file, FILE_INFO_BY_HANDLE_CLASS kind, void* information,
                                            DWORD size) {
  return SetFileInformationByHandle(file, kind, information, size);
}

DWORD Win32Files::getFileAttributes(const wchar_t* path) { return GetFileAttributesW(path); }

BOOL Win32Files::moveFileEx(const wchar_t* from, const wchar_t* to, DWORD flags) {
  return MoveFileExW(from, to, flags);
}

BOOL Win32Files::replaceFile(const wchar_t* replaced, const wchar_t* replacement, const wchar_t* backup, DWORD flags) {
  return ReplaceFileW(replaced, replacement, backup, flags, nullptr, nullptr);
}

BOOL Win32Files::deleteFile(const wchar_t* path) { return DeleteFileW(path); }

// `low` and `high` are the two halves of the range's length; its start is the offset in `at`.
// unlockFileEx needs the same range again.
BOOL Win32Files::lockFileEx(HANDLE file, DWORD flags, DWORD low, DWORD high, OVERLAPPED* at) {
  return LockFileEx(file, flags, 0, low, high, at);
}

BOOL Win32Files::unlockFileEx(HANDLE file, DWORD low, DWORD high, OVERLAPPED* at) {
  return UnlockFileEx(file, 0, low, high, at);
}

BOOL Win32Files::deviceIoControl(HANDLE file, DWORD code, void* out, DWORD size, DWORD* got) {
  return DeviceIoControl(file, code, nullptr, 0, out, size, got, nullptr);
}

// The DOS volume form is the default, its flag being zero, so a drive letter or share follows the
// "\\?\" that finalPath strips.
DWORD Win32Files::getFinalPathNameByHandle(HANDLE file, wchar_t* buffer, DWORD size) {
  return GetFinalPathNameByHandleW(file, buffer, size, FILE_NAME_NORMALIZED);
}

// `owner` and `list` point into `descriptor`, so they last only until the caller frees it with
// LocalFree.
DWORD Win32Files::getSecurityInfo(HANDLE file, SECURITY_INFORMATION wanted, PSID* owner, PACL* list,
                                  PSECURITY_DESCRIPTOR* descriptor) {
  return GetSecurityInfo(file, SE_FILE_OBJECT, wanted, owner, nullptr, list, nullptr, descriptor);
}

// Made on the first call with no working directory, so relative paths start from the process's.
Files& systemFiles() {
  static Win32Files files;
  return files;
}

// Replaces one file after another, not as a unit: when one throws, those before it stay replaced
// and those after it are untouched.
void replaceFiles(Files& files, const std::vector<NewContents>& contents) {
  for (const NewContents& file : contents) replaceFile(files, file.dosPath, file.bytes);
}

// Windows has no file size signal: a write past a quota already fails.
void reportFileSizeLimits() {}

std::string readSettingsFile(Files& files) { return readFile(files, settingsFileName); }

// Who may write a file is in its access list here, which the settings file's
// read does not judge either.
std::string readOwnFile(Files& files, std::string_view dosPath) { return readFile(files, dosPath); }

}  // namespace jubilaire
