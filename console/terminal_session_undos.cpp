#include <string>

#include "terminal_session.h"

// What both sides of the platform layer share: the message of a terminal that is
// too small, and the undos run in reverse.
namespace jubilaire {

TerminalTooSmall::TerminalTooSmall(int columns, int rows, int neededColumns, int neededRows)
    : std::runtime_error("the terminal has " + std::to_string(columns) + " columns and " + std::to_string(rows) +
                         " rows; at least " + std::to_string(neededColumns) + " columns and " +
                         std::to_string(neededRows) + " rows are needed") {}

TerminalSession::~TerminalSession() { undoAll(); }

void TerminalSession::undoAll() {
  while (!undos_.empty()) {
    undos_.back()();
    undos_.pop_back();
  }
}

}  // namespace jubilaire
