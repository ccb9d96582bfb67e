#pragma once

#include <functional>
#include <memory>
#include <stdexcept>

#include "key.h"

namespace jubilaire {

// Where key presses come from.
class KeySource {
 public:
  virtual ~KeySource() = default;
  virtual bool keyWaiting() = 0;
  virtual Key readKey() = 0;
};

// The key input ended (end of a pipe, or a terminal that went away).
class EndOfInput : public std::runtime_error {
 public:
  EndOfInput() : std::runtime_error("the key input ended") {}
};

// Ctrl-C was pressed: the program stops, as at a PC's break key.
class BreakKey : public std::runtime_error {
 public:
  BreakKey() : std::runtime_error("Ctrl-C pressed") {}
};

// The key presses of a terminal, or of a script of key bytes when the input is
// not a terminal. While a session lasts, `onRedraw` runs when a read waits and
// the terminal needs the whole screen drawn again (a resize, or a return from a
// stop). Ctrl-C throws BreakKey, the end of the input EndOfInput.
std::unique_ptr<KeySource> openSessionKeys(int inputFd, std::function<void()> onRedraw);

}  // namespace jubilaire
