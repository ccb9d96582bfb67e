#pragma once

#include <cerrno>
#include <utility>

#include "posix_files.h"

namespace jubilaire {

// An open descriptor, closed through the PosixFileCalls that opened it.
class Descriptor {
 public:
  Descriptor(PosixFileCalls& files, int fd) : files_(&files), fd_(fd) {}
  Descriptor(Descriptor&& other) noexcept : files_(other.files_), fd_(std::exchange(other.fd_, -1)) {}
  Descriptor& operator=(Descriptor&& other) noexcept {
    std::swap(files_, other.files_);
    std::swap(fd_, other.fd_);
    return *this;
  }
  ~Descriptor() {
    if (fd_ >= 0) files_->close(fd_);
  }
  int get() const { return fd_; }
  bool valid() const { return fd_ >= 0; }
  // Closes now, for the error a close can report: the errno, or 0.
  int close() {
    const int result = files_->close(std::exchange(fd_, -1));
    return result == 0 ? 0 : errno;
  }

 private:
  PosixFileCalls* files_;
  int fd_;
};

}  // namespace jubilaire
