#pragma once

#include <optional>

#include "console.h"

namespace jubilaire {

// A key going down as a Windows console reports it: virtual key, PC scan code,
// the character it types (0 for none) and the modifiers held.
struct ConsoleKeyEvent {
  unsigned short virtualKey = 0;
  unsigned short scanCode = 0;
  char32_t character = 0;
  bool shift = false;
  bool control = false;
  bool alt = false;
};

// The PC key press for a console key, as the key decoder gives it for the same
// key on a terminal; nullopt for keys a PC keyboard gives no key code for here
// (Shift alone, say) and characters code page 437 has not got.
std::optional<Key> pcKeyOf(const ConsoleKeyEvent& event);

}  // namespace jubilaire
