#include "ansi_art.h"
#include "bulletins.h"
#include "four_row_style.h"
#include "readable_bulletin.h"

namespace jubilaire {

namespace {

constexpr std::string_view words = "CANADA DAY";
constexpr int wordGap = 5;

// One art row inside the frame: what stands before it in each version, the
// blanks after it and the frame piece that ends the line.
struct FramedRow {
  std::string asciiStart;
  std::string ansiStart;
  std::size_t blanksAfter;
  std::string frameEnd;
};

const std::vector<FramedRow> framedRows{
    {"             │┌  ", "\033[13C│┌  \033[1m", 1, "┐│"},
    {"             └┤ ", "\033[13C└┤ \033[1m", 2, "├┘"},
    {"              │ ", "\033[14C│ \033[1m", 3, "│"},
    {"              └  ", "\033[14C└  \033[1m", 3, "┘"},
};

// Bright red and white by turns, the red on the C coming from the frame's.
std::vector<std::string> letterCodes() {
  auto codes = codesInTurn({"\033[31m", "\033[37m"}, letterCount(words));
  codes[0] = "";
  return codes;
}

HolidayBulletin canadaDay() {
  HolidayBulletin b;
  b.asciiLines.push_back("             ┌" + repeated("─", 19) + " Have a happy " + repeated("─", 20) + "┐");
  b.ansiLines.push_back("\033[255D\033[13C\033[0;31m┌" + repeated("─", 19) + " \033[37mHave a happy \033[31m" +
                        repeated("─", 20) + "┐");
  for (std::size_t row = 0; row < framedRows.size(); ++row) {
    const FramedRow& f = framedRows[row];
    const std::string blanks(f.blanksAfter, ' ');
    b.asciiLines.push_back(f.asciiStart + trimBlanks(artRow(fourRowStyle(), words, wordGap, row)) + blanks +
                           f.frameEnd);
    const std::string cells = trimBlanks(artRow(fourRowStyle(), words, wordGap, row, letterCodes()));
    b.ansiLines.push_back(f.ansiStart + blanksAsCursorForward(cells + blanks) + "\033[0;31m" + f.frameEnd);
  }
  b.ansiLines.back() += "\033[0m";
  b.ripLines = {
      std::string(ripFrameLine) + "|c0C",
      "!|Y0A000500|@3C01Canada Day|S0604|F3X0X0C|F53180C|F66180C|F6Y160C",
      "!|F82190C|F96180C|FAZ0U0C|FC8160C|FD9200C|#|#|#",
  };
  b.ansiLinesBelowPrologue = b.ansiLines;
  return encodedBulletin(b);
}

}  // namespace

const HolidayBulletin& canadaDayBulletin() {
  static const HolidayBulletin bulletin = canadaDay();
  return bulletin;
}

}  // namespace jubilaire
