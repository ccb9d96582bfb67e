#pragma once

#include <functional>
#include <stdexcept>
#include <vector>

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
// input, the handlers for the signals that end it, stop it or report a resize,
// the colours and cursor that its display sets, and the screen when it asks for
// one of its own. Each change pushes its undo, and the undos run in reverse when
// the session ends; a signal that ends the program restores the terminal first,
// leaving the cursor on a fresh line below the minimum rows. A stop (SIGTSTP)
// restores it too, and the continue takes it again and makes resizeFd readable,
// so that the program draws its whole screen again. Only one session may exist
// at a time.
// Ctrl-Z read as a key in raw mode: the program's whole job stops, as the terminal
// would have stopped it, once a session has given the terminal back, so that the
// shell never shows its line in the session's colours.
void stopAsCtrlZWould();

class TerminalSession {
 public:
  // Throws TerminalTooSmall, before changing anything, when the output is a
  // terminal with fewer columns or rows than the options' minimum.
  TerminalSession(int inputFd, int outputFd, SessionOptions options = {});
  ~TerminalSession();
  TerminalSession(const TerminalSession&) = delete;
  TerminalSession& operator=(const TerminalSession&) = delete;

  // Readable after the terminal has been resized, or taken again after a stop.
  int resizeFd() const { return resizeRead_; }

 private:
  void resetOutputAtEnd(int outputFd, const SessionOptions& options);
  void enterRawMode(int inputFd);
  void openResizePipe();
  void installSignalHandlers();
  void undoAll();

  std::vector<std::function<void()>> undos_;
  int resizeRead_ = -1;
};

}  // namespace jubilaire
