/*
 * Paints the configuration form and the closing screen into the console's cells, from nested boxes
 * down to single texts. Both screens go through printAt, which places UTF-8 text on blue, and
 * later drawing overwrites earlier, so boxes come before what stands in or across them. Nothing
 * here waits for a key or hands the screen to the display.
 */
#include "editor_screens.h"

#include <array>
#include <string>

#include "colors.h"
#include "cp437.h"
#include "form_fields.h"
#include "logo.h"
#include "support_board.h"
#include "utf8_cells.h"

namespace jubilaire {
namespace {

enum class Shading { Raised, Sunken };

// The edges are cells counted from 1 and belong to the box: {2, 2, 10, 46} leaves rows 3 to 9 and
// columns 3 to 45 inside.
struct Box {
  int top, left, bottom, right;
};

// The blue value cells that every form row shows, the one-letter field's too.
constexpr int formValueCells = 39;

struct ClosingText {
  int row;
  int column;
  std::string_view text;
  int color;
};

// The lines of the upper box, about column 40; the address keeps its columns.
const std::array<ClosingText, 4> supportTexts = {{
    {3, 34, "Support Sites", white},
    {5, 34, "Northgable BBS", cyan},
    {6, 28, supportBoardLocation, cyan},
    {7, 34, supportBoardPhone, cyan},
}};

// Leaves the colour on a blue background, which is why both screens set light grey on black again
// after their last call.
void printAt(Console& console, int row, int column, int color, std::string_view utf8) {
  console.setColor(color, blue);
  console.locate(row, column);
  console.print(toCp437(utf8));
}

// Raised boxes are lit from the top left, sunken ones from the bottom right; the
// interior is blue.
void drawBox(Console& console, Box box, Shading shading) {
  const int light = shading == Shading::Raised ? lightBlue : black;
  const int dark = shading == Shading::Raised ? black : lightBlue;
  const int inner = box.right - box.left - 1;
  printAt(console, box.top, box.left, light, "┌" + repeated("─", inner));
  printAt(console, box.top, box.right, dark, "┐");
  for (int row = box.top + 1; row < box.bottom; ++row) {
    printAt(console, row, box.left, light, "│" + std::string(inner, ' '));
    printAt(console, row, box.right, dark, "│");
  }
  printAt(console, box.bottom, box.left, light, "└");
  printAt(console, box.bottom, box.left + 1, dark, repeated("─", inner) + "┘");
}

void drawLogo(Console& console) {
  for (std::size_t i = 0; i < logoLines.size(); ++i) {
    printAt(console, logoTopRow + static_cast<int>(i), logoLeftColumn, logoColors[i], logoLines[i]);
  }
  // Rows 9 and 10 of column 41; the second block breaks through the bottom edge of the logo's box.
  printAt(console, logoTopRow + static_cast<int>(logoLines.size()), flourishColumn, lightRed, "█");
  printAt(console, logoTopRow + static_cast<int>(logoLines.size()) + 1, flourishColumn, yellow, "█");
  printAt(console, curlRow, curlColumn, white, flourishCurl);
}

void drawFormRows(Console& console) {
  for (const FormField& field : formFields) {
    printAt(console, field.row, 3, white, field.label);
    std::string value(field.offered);
    // Padding to 39 cells colours columns 40 to 78 and stops short of the box's right edge at
    // column 79.
    value.resize(formValueCells, ' ');
    printAt(console, field.row, formValueColumn, field.offeredColor, value);
  }
}

}  // namespace

// (80 - n) / 2 rounded to the nearest whole number, an exact half to the even one.
int centeredColumn(int length) {
  const int room = 80 - length;
  if (room % 2 == 0) return room / 2;
  // A length of 33 leaves 47, halves to 23.5 and gives 24; a length of 35 halves to 22.5 and gives
  // 22.
  const int below = (room - 1) / 2;
  return below % 2 == 0 ? below : below + 1;
}

void centerText(Console& console, std::string_view text) {
  // The length is counted in bytes and the text is not converted, so it must hold one byte per
  // cell. From 79 characters on the column comes out below 1 and locate() raises it to 1.
  console.locate(centeredColumn(static_cast<int>(text.size())));
  console.printLine(text);
}

void drawFormScreen(Console& console) {
  console.setColor(lightGrey, black);
  console.clear();
  drawBox(console, {1, 1, formBottomRow, formColumns}, Shading::Raised);
  drawBox(console, {2, 2, 10, 46}, Shading::Sunken);
  drawBox(console, {2, 48, 10, 79}, Shading::Sunken);
  for (int row = 2; row <= 10; ++row) printAt(console, row, 47, white, " ");
  printAt(console, 11, 2, white, std::string(78, ' '));
  printAt(console, 11, 13, white, "Configuration");
  // Has to follow the blanking of row 11, because the curl is drawn on that row.
  drawLogo(console);
  drawBox(console, {12, 2, 22, 79}, Shading::Sunken);
  drawFormRows(console);
  console.setColor(lightGrey, black);
}

void drawClosingScreen(Console& console) {
  console.setColor(white, black);
  console.clear();
  drawBox(console, {1, 1, 12, 80}, Shading::Sunken);
  drawBox(console, {2, 2, 8, 79}, Shading::Raised);
  drawBox(console, {9, 2, 11, 79}, Shading::Raised);
  for (const ClosingText& line : supportTexts) {
    printAt(console, line.row, line.column, line.color, line.text);
  }
  printAt(console, 10, 23, cyan, "Another fine product made in ");
  printAt(console, 10, 52, lightCyan, "Canada!");
  console.setColor(lightGrey, black);
  console.locate(14, 1);
  centerText(console, "Thank you for choosing Jubilaire!");
}

}  // namespace jubilaire
