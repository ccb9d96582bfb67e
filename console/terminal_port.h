#pragma once

#include <memory>
#include <optional>
#include <string_view>

#include "console.h"

namespace jubilaire {

// The descriptors a program starts with, numbered alike on POSIX and Windows.
inline constexpr int standardInput = 0;
inline constexpr int standardOutput = 1;

// Whether the descriptor is a terminal (a console on Windows).
bool isTerminal(int fd);

struct TerminalSize {
  int columns = 0;
  int rows = 0;
};

// The columns and rows that the terminal on `fd` shows; nullopt where it is no
// terminal or does not know its size.
std::optional<TerminalSize> terminalSize(int fd);

// Where a display's bytes go, one platform side's way.
class TerminalPort {
 public:
  virtual ~TerminalPort() = default;
  // Whether screens are drawn here; otherwise the display writes its last
  // screen as plain text.
  virtual bool drawn() const = 0;
  // Writes all of `bytes`: the errno of a write that failed, after which the
  // rest is dropped, or 0.
  virtual int write(std::string_view bytes) = 0;
  // Where the terminal takes no escape sequences (a console without virtual
  // terminal processing), the display that writes its cells directly; null
  // where the renderer's sequences are written.
  virtual Display* cellDisplay() { return nullptr; }
  // The display is done with the terminal, which gets its own state back.
  virtual void finish() {}
};

// The port on a program's output; with `drawn` false nothing is drawn on a
// terminal either.
std::unique_ptr<TerminalPort> openTerminalPort(int outputFd, bool drawn);

}  // namespace jubilaire
