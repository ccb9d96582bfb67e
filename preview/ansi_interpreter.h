#pragma once

#include <string>
#include <string_view>

#include "console.h"

namespace jubilaire {

// Draws ANSI text, as a PC's ANSI driver shows it to a caller, into the console:
// cursor forward, back and position, save and restore, colours (0, 1, 30-37,
// 40-47) and erase screen. Other sequences are dropped; other bytes are shown.
class AnsiInterpreter {
 public:
  explicit AnsiInterpreter(Console& console);

  // Bytes may be fed in pieces; a sequence cut between two pieces still works.
  void feed(std::string_view bytes);

 private:
  void feedByte(char byte);
  void showByte(char byte);
  void runSequence(char final);
  void cursorForward(int count);
  void cursorPosition(int row, int column);
  void selectGraphics();
  void applyColours();
  int parameter(size_t index, int fallback) const;

  enum class State { Text, Escape, Sequence };

  Console& console_;
  State state_ = State::Text;
  std::string parameters_;
  int foreground_ = 7;
  int background_ = 0;
  bool bright_ = false;
  int savedRow_ = 1;
  int savedColumn_ = 1;
};

}  // namespace jubilaire
