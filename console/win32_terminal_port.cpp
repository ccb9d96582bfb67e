#include "win32_terminal_port.h"

#include <cerrno>

#include "terminal_display.h"
#include "win32_cell_display.h"
#include "win32_console.h"

namespace jubilaire {
namespace {

// Not drawn on: a file, a pipe, or a console that the program writes text to.
class PlainPort : public TerminalPort {
 public:
  explicit PlainPort(HANDLE output) : output_(output) {}
  bool drawn() const override { return false; }
  int write(std::string_view bytes) override { return errnoOf(win32::writeAll(output_, bytes)); }

 private:
  HANDLE output_;
};

class CellPort : public TerminalPort {
 public:
  explicit CellPort(HANDLE output) : output_(output), cells_(output) {}
  bool drawn() const override { return true; }
  int write(std::string_view bytes) override { return errnoOf(win32::writeAll(output_, bytes)); }
  Display* cellDisplay() override { return &cells_; }
  void finish() override { win32::endConsoleUse(); }

 private:
  HANDLE output_;
  ConsoleCellDisplay cells_;
};

}  // namespace

// Text for a console goes in UTF-16, converted from UTF-8; other outputs get
// UTF-8 text, whatever the locale variables say.
bool localeIsUtf8() { return true; }

// A console places the cursor and shows colours whatever TERM says.
bool dumbTerminal() { return false; }

bool isTerminal(int fd) { return win32::isConsole(win32::handleOf(fd)); }

std::optional<TerminalSize> terminalSize(int fd) {
  CONSOLE_SCREEN_BUFFER_INFO info{};
  if (!GetConsoleScreenBufferInfo(win32::handleOf(fd), &info)) return std::nullopt;
  return TerminalSize{info.srWindow.Right - info.srWindow.Left + 1, info.srWindow.Bottom - info.srWindow.Top + 1};
}

int errnoOf(DWORD error) {
  switch (error) {
    case 0: return 0;
    case ERROR_BROKEN_PIPE:
    case ERROR_NO_DATA: return EPIPE;
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL: return ENOSPC;
    default: return EIO;
  }
}

DWORD HandleConsoleWriter::write(std::wstring_view text) { return win32::writeToConsole(console_, text); }

int VirtualTerminalPort::write(std::string_view bytes) { return errnoOf(writer_->write(win32::utf16Of(bytes))); }

void VirtualTerminalPort::finish() { win32::endConsoleUse(); }

std::unique_ptr<TerminalPort> openTerminalPort(int outputFd, bool drawn) {
  const HANDLE output = win32::handleOf(outputFd);
  if (!drawn || !win32::beginConsoleUse(output)) return std::make_unique<PlainPort>(output);
  if (!win32::virtualTerminal()) return std::make_unique<CellPort>(output);
  return std::make_unique<VirtualTerminalPort>(std::make_unique<HandleConsoleWriter>(output));
}

}  // namespace jubilaire
