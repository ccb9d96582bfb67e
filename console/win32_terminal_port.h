#pragma once

#include <windows.h>

#include <memory>
#include <string_view>

#include "terminal_port.h"

namespace jubilaire {

// Where a console's text goes: WriteConsoleW, or a recording in a test.
class ConsoleWriter {
 public:
  virtual ~ConsoleWriter() = default;
  // Writes all of `text`: the error of a write that failed, after which the
  // rest is dropped, or 0.
  virtual DWORD write(std::wstring_view text) = 0;
};

// WriteConsoleW on a console.
class HandleConsoleWriter : public ConsoleWriter {
 public:
  explicit HandleConsoleWriter(HANDLE console) : console_(console) {}
  DWORD write(std::wstring_view text) override;

 private:
  HANDLE console_;
};

// A console with virtual terminal processing (Windows 10 and later): the
// renderer's bytes go to its writer as UTF-16.
class VirtualTerminalPort : public TerminalPort {
 public:
  explicit VirtualTerminalPort(std::unique_ptr<ConsoleWriter> writer) : writer_(std::move(writer)) {}

  bool drawn() const override { return true; }
  int write(std::string_view bytes) override;
  void finish() override;

 private:
  std::unique_ptr<ConsoleWriter> writer_;
};

// The C library's number for a failed write, as the POSIX side reports it.
int errnoOf(DWORD error);

}  // namespace jubilaire
