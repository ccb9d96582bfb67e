#pragma once

#include <windows.h>

#include <set>
#include <string>
#include <vector>

#include "fake_cases.h"
#include "win32_files.h"

namespace jubilaire {

// The system's calls, each that matters to durability written down as it is
// made ("flush file", "replace", "move", ...), and one of them made to fail when
// asked: the call `failing` fails with `failure`, or a write stops after half its
// bytes when `failure` is 0.
class RecordingWin32Files : public Win32Files, public CallLog {
 public:
  using Win32Files::Win32Files;

  DWORD failure = 0;

  HANDLE createFile(const wchar_t* path, DWORD access, DWORD sharing, DWORD creation, DWORD flags) override {
    const HANDLE file = Win32Files::createFile(path, access, sharing, creation, flags);
    if (file != INVALID_HANDLE_VALUE && (access & (GENERIC_WRITE | FILE_WRITE_DATA | FILE_APPEND_DATA)))
      writing_.insert(file);
    return file;
  }
  BOOL writeFile(HANDLE file, const void* bytes, DWORD size, DWORD* written) override {
    if (record("write " + kindOf(file))) {
      if (failure != 0) return failed();
      return Win32Files::writeFile(file, bytes, size / 2, written);
    }
    return Win32Files::writeFile(file, bytes, size, written);
  }
  BOOL flushFileBuffers(HANDLE file) override {
    return record("flush " + kindOf(file)) ? failed() : Win32Files::flushFileBuffers(file);
  }
  // A close that fails has closed the handle all the same.
  BOOL closeHandle(HANDLE file) override {
    const bool fails = record("close " + kindOf(file));
    writing_.erase(file);
    const BOOL result = Win32Files::closeHandle(file);
    return fails ? failed() : result;
  }
  BOOL replaceFile(const wchar_t* replaced, const wchar_t* replacement, const wchar_t* backup, DWORD flags) override {
    return record("replace") ? failed() : Win32Files::replaceFile(replaced, replacement, backup, flags);
  }
  BOOL moveFileEx(const wchar_t* from, const wchar_t* to, DWORD flags) override {
    return record("move") ? failed() : Win32Files::moveFileEx(from, to, flags);
  }
  BOOL setFileInformationByHandle(HANDLE file, FILE_INFO_BY_HANDLE_CLASS kind, void* information, DWORD size) override {
    if (kind == FileEndOfFileInfo && record("cut back")) return failed();
    return Win32Files::setFileInformationByHandle(file, kind, information, size);
  }
  BOOL lockFileEx(HANDLE file, DWORD flags, DWORD low, DWORD high, OVERLAPPED* at) override {
    return record("lock") ? failed() : Win32Files::lockFileEx(file, flags, low, high, at);
  }
  BOOL unlockFileEx(HANDLE file, DWORD low, DWORD high, OVERLAPPED* at) override {
    return record("unlock") ? failed() : Win32Files::unlockFileEx(file, low, high, at);
  }

 private:
  BOOL failed() const {
    SetLastError(failure);
    return FALSE;
  }
  // A handle opened to write is a "file"; a look at an entry's attributes or
  // security is not.
  std::string kindOf(HANDLE file) const { return writing_.contains(file) ? "file" : "look"; }

  std::set<HANDLE> writing_;
};

}  // namespace jubilaire
