#pragma once

#include <memory>

#include "terminal_session.h"
#include "undo_stack.h"
#include "win32_terminal_port.h"

namespace jubilaire {

// A session's output on a console with virtual terminal processing, written
// through `writer`: the screen of its own when the options ask for one, and
// the restores at the end and on Ctrl-C or the window closed.
void takeVirtualTerminal(std::shared_ptr<ConsoleWriter> writer, const SessionOptions& options, UndoStack& undos);

}  // namespace jubilaire
