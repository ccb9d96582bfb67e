#pragma once

#include <string>

#include "screen.h"

namespace jubilaire {

// The bytes of `count` cells of a screen row from `column` on.
inline std::string cellText(const Screen& screen, int row, int column, int count) {
  std::string text;
  for (int i = 0; i < count; ++i) text += static_cast<char>(screen.at(row, column + i).character);
  return text;
}

// The bytes of a whole screen row.
inline std::string rowText(const Screen& screen, int row) { return cellText(screen, row, 1, Screen::columns); }

}  // namespace jubilaire
