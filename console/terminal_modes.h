#pragma once

#include "terminal_session.h"
#include "undo_stack.h"

// What a session changes on its terminal, each platform side in its own way.
// Every change pushes its undo.
namespace jubilaire {

// Handlers for what ends or stops the program, or resizes its terminal, while
// the session lasts.
void catchTerminalEvents(UndoStack& undos);

// When the output is a terminal: restoreAtEnd at the end, restoreAtInterruption
// on an interruption, and the screen of its own that the options ask for.
void takeTerminalOutput(int outputFd, const SessionOptions& options, UndoStack& undos);

// When the input is a terminal: keys come unechoed and untranslated, Ctrl-C
// among them.
void enterRawMode(int inputFd, UndoStack& undos);

}  // namespace jubilaire
