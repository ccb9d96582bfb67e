/*
 * Cuts UTF-8 text into characters by looking for continuation bytes. Splitting and counting both
 * step with cellEnd, so they agree on any input.
 */
#include "utf8_cells.h"

namespace jubilaire {

std::size_t cellEnd(std::string_view utf8, std::size_t i) {
  std::size_t end = i + 1;
  // Continuation bytes have the form 10xxxxxx. Since end starts at i + 1, even a stray one makes a
  // cell and the callers' loops advance.
  while (end < utf8.size() && (static_cast<unsigned char>(utf8[end]) & 0xC0) == 0x80) {
    ++end;
  }
  return end;
}

std::vector<std::string> textCells(std::string_view utf8) {
  std::vector<std::string> cells;
  for (std::size_t i = 0; i < utf8.size();) {
    const std::size_t end = cellEnd(utf8, i);
    cells.emplace_back(utf8.substr(i, end - i));
    i = end;
  }
  return cells;
}

std::size_t cellCount(std::string_view utf8) {
  std::size_t count = 0;
  for (std::size_t i = 0; i < utf8.size(); i = cellEnd(utf8, i)) ++count;
  return count;
}

std::string trimTrailingBlanks(std::string_view cells) {
  // npos means the text is empty or all blanks, and gives an empty string.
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
