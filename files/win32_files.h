#pragma once

#include <windows.h>

#include <string>

#include "file_system.h"

namespace jubilaire {

// This side's system calls beneath reading, replacing and appending files. Each returns
// as the call does, with its error for GetLastError on a failure, so that a test
// can watch the calls or fail any one of them.
class Win32FileCalls : public Files {
 public:
  // Relative paths start from the working directory.
  virtual DWORD getFullPathName(const wchar_t* path, DWORD size, wchar_t* buffer) = 0;
  virtual HANDLE createFile(const wchar_t* path, DWORD access, DWORD sharing, DWORD creation, DWORD flags) = 0;
  virtual BOOL readFile(HANDLE file, void* buffer, DWORD size, DWORD* got, OVERLAPPED* at) = 0;
  virtual BOOL writeFile(HANDLE file, const void* bytes, DWORD size, DWORD* written) = 0;
  virtual BOOL setEndOfFile(HANDLE file) = 0;
  virtual BOOL flushFileBuffers(HANDLE file) = 0;
  virtual BOOL closeHandle(HANDLE file) = 0;
  virtual DWORD getFileType(HANDLE file) = 0;
  virtual BOOL getFileSizeEx(HANDLE file, LARGE_INTEGER* size) = 0;
  virtual BOOL getFileInformationByHandle(HANDLE file, BY_HANDLE_FILE_INFORMATION* information) = 0;
  virtual BOOL getFileInformationByHandleEx(HANDLE file, FILE_INFO_BY_HANDLE_CLASS kind, void* information,
                                            DWORD size) = 0;
  virtual BOOL setFileInformationByHandle(HANDLE file, FILE_INFO_BY_HANDLE_CLASS kind, void* information,
                                          DWORD size) = 0;
  virtual DWORD getFileAttributes(const wchar_t* path) = 0;
  virtual BOOL moveFileEx(const wchar_t* from, const wchar_t* to, DWORD flags) = 0;
  virtual BOOL replaceFile(const wchar_t* replaced, const wchar_t* replacement, const wchar_t* backup, DWORD flags) = 0;
  virtual BOOL deleteFile(const wchar_t* path) = 0;
  virtual BOOL lockFileEx(HANDLE file, DWORD flags, DWORD low, DWORD high, OVERLAPPED* at) = 0;
  virtual BOOL unlockFileEx(HANDLE file, DWORD low, DWORD high, OVERLAPPED* at) = 0;
  // A control code that takes no input, such as FSCTL_GET_REPARSE_POINT.
  virtual BOOL deviceIoControl(HANDLE file, DWORD code, void* out, DWORD size, DWORD* got) = 0;
  // The full path of the open file as the system names it, "\\?\" first.
  virtual DWORD getFinalPathNameByHandle(HANDLE file, wchar_t* buffer, DWORD size) = 0;
  // Returns the error, as GetSecurityInfo does.
  virtual DWORD getSecurityInfo(HANDLE file, SECURITY_INFORMATION wanted, PSID* owner, PACL* list,
                                PSECURITY_DESCRIPTOR* descriptor) = 0;
};

// The system's own calls, with relative paths from `workingDirectory`, the
// process's working directory unless given.
// Every Files on this side is one.
inline Win32FileCalls& win32Calls(Files& files) { return static_cast<Win32FileCalls&>(files); }

class Win32Files : public Win32FileCalls {
 public:
  explicit Win32Files(std::wstring workingDirectory);
  Win32Files() = default;
  DWORD getFullPathName(const wchar_t* path, DWORD size, wchar_t* buffer) override;
  HANDLE createFile(const wchar_t* path, DWORD access, DWORD sharing, DWORD creation, DWORD flags) override;
  BOOL readFile(HANDLE file, void* buffer, DWORD size, DWORD* got, OVERLAPPED* at) override;
  BOOL writeFile(HANDLE file, const void* bytes, DWORD size, DWORD* written) override;
  BOOL setEndOfFile(HANDLE file) override;
  BOOL flushFileBuffers(HANDLE file) override;
  BOOL closeHandle(HANDLE file) override;
  DWORD getFileType(HANDLE file) override;
  BOOL getFileSizeEx(HANDLE file, LARGE_INTEGER* size) override;
  BOOL getFileInformationByHandle(HANDLE file, BY_HANDLE_FILE_INFORMATION* information) override;
  BOOL getFileInformationByHandleEx(HANDLE file, FILE_INFO_BY_HANDLE_CLASS kind, void* information,
                                    DWORD size) override;
  BOOL setFileInformationByHandle(HANDLE file, FILE_INFO_BY_HANDLE_CLASS kind, void* information, DWORD size) override;
  DWORD getFileAttributes(const wchar_t* path) override;
  BOOL moveFileEx(const wchar_t* from, const wchar_t* to, DWORD flags) override;
  BOOL replaceFile(const wchar_t* replaced, const wchar_t* replacement, const wchar_t* backup, DWORD flags) override;
  BOOL deleteFile(const wchar_t* path) override;
  BOOL lockFileEx(HANDLE file, DWORD flags, DWORD low, DWORD high, OVERLAPPED* at) override;
  BOOL unlockFileEx(HANDLE file, DWORD low, DWORD high, OVERLAPPED* at) override;
  BOOL deviceIoControl(HANDLE file, DWORD code, void* out, DWORD size, DWORD* got) override;
  DWORD getFinalPathNameByHandle(HANDLE file, wchar_t* buffer, DWORD size) override;
  DWORD getSecurityInfo(HANDLE file, SECURITY_INFORMATION wanted, PSID* owner, PACL* list,
                        PSECURITY_DESCRIPTOR* descriptor) override;

 private:
  // Empty stands for the process's working directory, looked up at each call; otherwise fixed at
  // construction.
  std::wstring workingDirectory_;
};

}  // namespace jubilaire
