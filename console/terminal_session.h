#pragma once

#include <functional>
#include <stdexcept>
#include <vector>

namespace jubilaire {

// The terminal cannot show the 80 x 23 cells that the programs draw on.
class TerminalTooSmall : public std::runtime_error {
 public:
  TerminalTooSmall(int columns, int rows);
};

// Everything a program changes on its terminal for the length of its run: raw key
// input, the handlers for the signals that end it or report a resize, and the
// colours and cursor that its display sets. Each
// change pushes its undo, and the undos run in reverse when the session ends; a
// signal that ends the program restores the terminal first. Only one session may
// exist at a time.
class TerminalSession {
 public:
  static constexpr int minimumColumns = 80;
  static constexpr int minimumRows = 23;

  // Throws TerminalTooSmall, before changing anything, when the output is a
  // terminal with fewer columns or rows than the minimum.
  TerminalSession(int inputFd, int outputFd);
  ~TerminalSession();
  TerminalSession(const TerminalSession&) = delete;
  TerminalSession& operator=(const TerminalSession&) = delete;

  // Readable after the terminal has been resized.
  int resizeFd() const { return resizeRead_; }

 private:
  void resetOutputAtEnd(int outputFd);
  void enterRawMode(int inputFd);
  void openResizePipe();
  void installSignalHandlers();
  void undoAll();

  std::vector<std::function<void()>> undos_;
  int resizeRead_ = -1;
};

}  // namespace jubilaire
