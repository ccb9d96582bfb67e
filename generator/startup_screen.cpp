#include "startup_screen.h"

#include <string>
#include <string_view>
#include <vector>

#include "cp437.h"
#include "format_files.h"

namespace jubilaire {

namespace {

constexpr int boxBackground = 1;

// Part of a row in one colour: the text, filled out to `width` cells with `fill`.
struct Piece {
  int foreground;
  std::string_view text;
  int width = 0;
  std::string_view fill = " ";
};

// `count` rows alike; the pieces of a row fill its 80 columns exactly.
struct BoxRows {
  int count;
  std::vector<Piece> pieces;
};

// Built when first drawn, so that a run that draws no box builds none.
const std::vector<BoxRows>& startupBox() {
  static const std::vector<Piece> blankPanelRow = {{9, "│"}, {0, "│", 77}, {9, "│"}, {0, "│"}};
  static const std::vector<BoxRows> box = {
      {1, {{9, "┌", 79, "─"}, {0, "┐"}}},
      {1, {{9, "│", 29}, {15, "Jubilaire Version 2.0", 50}, {0, "│"}}},
      {1, {{9, "│", 27}, {7, "", 52}, {0, "│"}}},
      {1, {{9, "│"}, {0, "┌", 77, "─"}, {9, "┐"}, {0, "│"}}},
      {1, blankPanelRow},
      {1, {{9, "│"}, {0, "│", 27}, {11, "- In Assosiation With -", 50}, {9, "│"}, {0, "│"}}},
      {1, {{9, "│"}, {0, "│", 15}, {11, "- Brightmark Solutions/Vexor Quality Programs", 62}, {9, "│"}, {0, "│"}}},
      {1, blankPanelRow},
      {1, {{9, "│"}, {0, "└"}, {9, "", 76, "─"}, {9, "┘"}, {0, "│"}}},
      {9, {{9, "│", 79}, {0, "│"}}},
      {1, {{9, "└"}, {0, "", 78, "─"}, {0, "┘"}}},
  };
  return box;
}

constexpr int firstStatusRow = 10;

std::string filledOut(std::string_view text, int width, std::string_view fill = " ") {
  std::string cells = toCp437(text);
  const std::string filler = toCp437(fill);
  while (static_cast<int>(cells.size()) < width) cells += filler;
  return cells;
}

// For the screen only: the file is opened under the path as stored.
std::string inCapitals(std::string text) {
  for (char& c : text)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return text;
}

std::string statusText(const FormatFile& file, const std::string& path) {
  if (path.empty()) return filledOut(file.notMaking, file.notMakingWidth);
  return toCp437("■ Making ") + inCapitals(path) + " as the " + std::string(file.format->name) + " file.";
}

}  // namespace

void showStartupScreen(Console& console) {
  for (const BoxRows& rows : startupBox())
    for (int i = 0; i < rows.count; ++i)
      for (const Piece& piece : rows.pieces) {
        console.setColor(piece.foreground, boxBackground);
        console.print(filledOut(piece.text, piece.width, piece.fill));
      }
}

void showStatusLines(Console& console, const Settings& settings) {
  console.setColor(3, boxBackground);
  int row = firstStatusRow;
  for (const FormatFile& file : formatFiles) {
    console.locate(row++, 3);
    console.printLine(statusText(file, settings.*file.path));
  }
  console.locate(row, 3);
  console.printLine(toCp437("■ Please wait..."));
}

}  // namespace jubilaire
