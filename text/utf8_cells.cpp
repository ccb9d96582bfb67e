#include "utf8_cells.h"

#include <algorithm>
#include <functional>

namespace jubilaire {

namespace {

bool continues(char byte) { return (static_cast<unsigned char>(byte) & 0xC0) == 0x80; }

}  // namespace

std::size_t cellEnd(std::string_view utf8, std::size_t i) {
  std::size_t end = i + 1;
  while (end < utf8.size() && continues(utf8[end])) {
    ++end;
  }
  return end;
}

std::vector<std::string> textCells(std::string_view utf8) {
  std::vector<std::string> cells;
  cells.reserve(cellCount(utf8));
  for (std::size_t i = 0; i < utf8.size();) {
    const std::size_t end = cellEnd(utf8, i);
    cells.emplace_back(utf8.substr(i, end - i));
    i = end;
  }
  return cells;
}

std::size_t cellCount(std::string_view utf8) {
  // A cell starts at the first byte, whatever it is, and at every byte that does not continue one.
  return utf8.empty() ? 0 : 1 + static_cast<std::size_t>(std::ranges::count_if(utf8.substr(1), std::not_fn(continues)));
}

std::string trimTrailingBlanks(std::string_view cells) {
  const std::size_t last = cells.find_last_not_of(' ');
  return std::string(last == std::string_view::npos ? "" : cells.substr(0, last + 1));
}

std::string repeated(std::string_view cell, std::size_t count) {
  std::string out;
  for (std::size_t i = 0; i < count; ++i) {
    out += cell;
  }
  return out;
}

}  // namespace jubilaire
