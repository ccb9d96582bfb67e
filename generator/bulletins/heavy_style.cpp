#include "heavy_style.h"

namespace jubilaire {

// Five columns a letter (T four, to centre its stem), so two-cell stems leave
// a one-cell counter. N is the exception: its diagonal needs a counter on
// each side, so each stem thins to one cell where the diagonal leaves it.
const LetterStyle& heavyStyle() {
  // clang-format off
  static const LetterStyle style{.rowCount = 5, .glyphs = {
      {'A', {"▄███▄",
             "██ ██",
             "█████",
             "██ ██",
             "██ ██"}},
      {'B', {"████▄",
             "██ ██",
             "████ ",
             "██ ██",
             "████▀"}},
      {'E', {"█████",
             "██   ",
             "████ ",
             "██   ",
             "█████"}},
      {'G', {"▄███▄",
             "██   ",
             "██ ▄▄",
             "██ ██",
             "▀███▀"}},
      {'H', {"██ ██",
             "██ ██",
             "█████",
             "██ ██",
             "██ ██"}},
      {'L', {"██   ",
             "██   ",
             "██   ",
             "██   ",
             "█████"}},
      {'N', {"██▄ █",
             "███▄█",
             "█▀███",
             "█ ▀██",
             "█  ▀█"}},
      {'O', {"▄███▄",
             "██ ██",
             "██ ██",
             "██ ██",
             "▀███▀"}},
      {'R', {"████▄",
             "██ ██",
             "████▀",
             "██▀▄ ",
             "██ ▀█"}},
      {'T', {"████",
             " ██ ",
             " ██ ",
             " ██ ",
             " ██ "}},
  }, .wordGap = 3, .name = "heavy"};
  // clang-format on
  return style;
}

}  // namespace jubilaire
