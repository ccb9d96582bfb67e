#include "three_row_style.h"

namespace jubilaire {

// The widths are what make every bulletin word meet its columns: A C D G H K N
// O R S four wide, E L three, T V W Y five, I one. T and Y keep their stems in
// the middle column, where the rows below their bars begin and end.
const LetterStyle& threeRowStyle() {
  // clang-format off
  static const LetterStyle style{.rowCount = 3, .glyphs = {
      {'A', {"▄▀▀▄",
             "█▄▄█",
             "█  █"}},
      {'C', {"▄▀▀▀",
             "█   ",
             "▀▄▄▄"}},
      {'D', {"█▀▀▄",
             "█  █",
             "█▄▄▀"}},
      {'E', {"█▀▀",
             "█▀▀",
             "█▄▄"}},
      {'G', {"▄▀▀▀",
             "█ ▀█",
             "▀▄▄█"}},
      {'H', {"█  █",
             "█▀▀█",
             "█  █"}},
      {'I', {"█",
             "█",
             "█"}},
      {'K', {"█ ▄▀",
             "█▀▄ ",
             "█  █"}},
      {'L', {"█  ",
             "█  ",
             "█▄▄"}},
      {'N', {"█▄ █",
             "█▀▄█",
             "█ ▀█"}},
      {'O', {"▄▀▀▄",
             "█  █",
             "▀▄▄▀"}},
      {'R', {"█▀▀▄",
             "█▄▄▀",
             "█ ▀▄"}},
      {'S', {"▄▀▀▀",
             " ▀▀▄",
             "▄▄▄▀"}},
      {'T', {"▀▀█▀▀",
             "  █  ",
             "  █  "}},
      {'V', {"█   █",
             "▀▄ ▄▀",
             " ▀▄▀ "}},
      {'W', {"█   █",
             "█ █ █",
             "▀▄▀▄▀"}},
      {'Y', {"▀▄ ▄▀",
             "  █  ",
             "  █  "}},
  }, .wordGap = 3, .name = "three-row"};
  // clang-format on
  return style;
}

}  // namespace jubilaire
