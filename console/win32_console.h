#pragma once

#include <windows.h>

#include <string>
#include <string_view>

namespace jubilaire::win32 {

// The Windows handle behind a C runtime descriptor.
HANDLE handleOf(int fd);
bool isConsole(HANDLE handle);

// The console's modes, colours and cursor are changed while the display or a
// session uses them, and restored when the last use ends, or first when Ctrl-C
// or closing the window ends the program. The first use switches the output to
// virtual terminal processing where the console has it. Returns whether
// `output` is a console at all.
bool beginConsoleUse(HANDLE output);
void endConsoleUse();
// Whether the console interprets the renderer's escape sequences.
bool virtualTerminal();

// Keys as a session reads them; restored with the rest.
void enterRawInput(HANDLE input);
void restoreInput();

// What Ctrl-C or closing the window sends before the console's state is
// restored, on a console that interprets it: the session's
// restoreAtInterruption, from the first use on that of no session.
void setInterruptionRestore(std::string restore);

// A console is written in UTF-16, so the glyphs need no change of its code page.
std::wstring utf16Of(std::string_view utf8);
// Writes all of `text` to a console; the error of a write that failed, or 0.
DWORD writeToConsole(HANDLE console, std::wstring_view text);

// Writes all of `bytes`, UTF-8 text to a console; the error of a write that
// failed, after which the rest is dropped, or 0.
DWORD writeAll(HANDLE handle, std::string_view bytes);

}  // namespace jubilaire::win32
