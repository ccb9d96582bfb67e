#pragma once

#include <windows.h>

#include <utility>

#include "win32_files.h"

namespace jubilaire::win32 {

// A file handle, closed through the Win32FileCalls that opened it when it goes.
class Handle {
 public:
  Handle(Win32FileCalls& files, HANDLE handle) : files_(&files), handle_(handle) {}
  Handle(Handle&& other) noexcept : files_(other.files_), handle_(std::exchange(other.handle_, INVALID_HANDLE_VALUE)) {}
  Handle& operator=(Handle&& other) noexcept {
    std::swap(files_, other.files_);
    std::swap(handle_, other.handle_);
    return *this;
  }
  ~Handle() {
    if (valid()) files_->closeHandle(handle_);
  }
  bool valid() const { return handle_ != INVALID_HANDLE_VALUE; }
  HANDLE get() const { return handle_; }
  // Closes now; the error of a failed close, or 0.
  DWORD close() {
    const HANDLE handle = std::exchange(handle_, INVALID_HANDLE_VALUE);
    return files_->closeHandle(handle) ? 0 : GetLastError();
  }

 private:
  Win32FileCalls* files_;
  HANDLE handle_;
};

// The C library's errno for a Windows error, so that failures read as on POSIX.
int errnoOf(DWORD error);

}  // namespace jubilaire::win32
