#pragma once

#include <string_view>

#include "console.h"
#include "screen.h"

namespace jubilaire {

// The form's frame spans the screen's width and rows 1 to 23: the cells that a
// terminal must show for the editor.
inline constexpr int formColumns = Screen::columns;
inline constexpr int formBottomRow = 23;

// Prints `text` centred on the cursor's row in the current colour; the cursor
// goes on to column 1 of the next row.
void centerText(Console& console, std::string_view text);

// The column where centerText starts a text of `length` characters.
int centeredColumn(int length);

// Clears the screen and draws the form: frame, logo, and the four form rows with
// their offered values. Leaves the colour light grey on black.
void drawFormScreen(Console& console);

// Clears the screen and draws the closing screen with its thank-you line; the
// cursor ends at row 15, column 1, in light grey on black.
void drawClosingScreen(Console& console);

}  // namespace jubilaire
