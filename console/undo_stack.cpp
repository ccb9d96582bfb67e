/*
 * Runs undos newest first and empties the stack, so a second call does nothing.
 */
#include "undo_stack.h"

namespace jubilaire {

void UndoStack::undoAll() {
  while (!undos_.empty()) {
    undos_.back()();
    undos_.pop_back();
  }
}

}  // namespace jubilaire
