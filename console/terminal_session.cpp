/*
 * Takes over the terminal for a program's run: the constructor checks the size, then makes its
 * changes in three steps that record their undos on one stack.
 */
#include "terminal_session.h"

#include <optional>
#include <string>

#include "terminal_modes.h"
#include "terminal_port.h"

namespace jubilaire {
namespace {

void checkSize(int outputFd, const SessionOptions& options) {
  const std::optional<TerminalSize> size = terminalSize(outputFd);
  // Without a known size, as for output to a file, there is nothing to compare.
  if (!size) return;
  if (size->columns < options.minimumColumns || size->rows < options.minimumRows) {
    throw TerminalTooSmall(size->columns, size->rows, options.minimumColumns, options.minimumRows);
  }
}

}  // namespace

TerminalTooSmall::TerminalTooSmall(int columns, int rows, int neededColumns, int neededRows)
    : std::runtime_error("the terminal has " + std::to_string(columns) + " columns and " + std::to_string(rows) +
                         " rows; at least " + std::to_string(neededColumns) + " columns and " +
                         std::to_string(neededRows) + " rows are needed") {}

// The handlers come before the changes they undo.
TerminalSession::TerminalSession(int inputFd, int outputFd, SessionOptions options) {
  checkSize(outputFd, options);
  try {
    // Undone last, so the handlers stay in place until the other changes are reversed.
    catchTerminalEvents(undos_);
    takeTerminalOutput(outputFd, options, undos_);
    enterRawMode(inputFd, undos_);
  } catch (...) {
    // Empties the stack before the exception goes on, so the destructor of undos_ repeats nothing.
    undos_.undoAll();
    throw;
  }
}

}  // namespace jubilaire
