#pragma once

#include <stdexcept>

#include "undo_stack.h"

namespace jubilaire {

// The terminal cannot show the cells that the program draws on.
class TerminalTooSmall : public std::runtime_error {
 public:
  TerminalTooSmall(int columns, int rows, int neededColumns, int neededRows);
};

// What a program asks of its terminal besides raw keys and a restore at the end.
struct SessionOptions {
  // The cells that the program draws on from the top left, which the terminal
  // must show; 0 asks for none.
  int minimumColumns = 0;
  int minimumRows = 0;
  // Draw on a screen of its own, and give the earlier screen back at the end.
  bool alternateScreen = false;
};

// Everything a program changes on its terminal for the length of its run: raw key
// input, the handling of what ends it, stops it or resizes its terminal, the
// colours and cursor that its display sets, and the screen when it asks for one
// of its own. Each change pushes its undo, and the undos run in reverse when the
// session ends; an interruption that ends the program restores the terminal
// first (restoreAtInterruption). Where the system stops programs (POSIX job
// control) a stop restores it too, and the continue takes it again and has the
// session's keys ask for a redraw. Only one session may exist at a time.
class TerminalSession {
 public:
  // Throws TerminalTooSmall, before changing anything, when the output is a
  // terminal with fewer columns or rows than the options' minimum.
  TerminalSession(int inputFd, int outputFd, SessionOptions options = {});

 private:
  UndoStack undos_;
};

}  // namespace jubilaire
