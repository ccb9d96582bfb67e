/*
 * Small checks and conversions for the UTF-8 text and the colour names that packs give. They hold
 * no state and report a failure through their result, an empty string, false or nullopt, so that
 * the caller can word the error with the place it knows.
 */
#include "pack_text.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <stdexcept>
#include <utility>

#include "colors.h"
#include "cp437.h"
#include "utf8_cells.h"

namespace jubilaire {

namespace {

constexpr std::pair<std::string_view, std::string_view> accentedCapitals[] = {
    {"à", "À"}, {"â", "Â"}, {"ç", "Ç"}, {"é", "É"}, {"è", "È"}, {"ê", "Ê"},
    {"ë", "Ë"}, {"î", "Î"}, {"ï", "Ï"}, {"ô", "Ô"}, {"ù", "Ù"}, {"û", "Û"}};

}  // namespace

std::string controlCharacterIn(std::string_view utf8) {
  for (size_t at = 0; at < utf8.size(); ++at) {
    const auto byte = static_cast<unsigned char>(utf8[at]);
    // U+0080 to U+009F are written in UTF-8 as C2 and then a byte equal to the code itself, so C2
    // 85 is shown as "U+0085". Tabs and line breaks count as control characters too.
    const bool c1 = byte == 0xC2 && at + 1 < utf8.size() && static_cast<unsigned char>(utf8[at + 1]) < 0xA0;
    if (byte >= 0x20 && byte != 0x7F && !c1) continue;
    const unsigned code = c1 ? static_cast<unsigned char>(utf8[at + 1]) & 0xFF : byte;
    char shown[sizeof "U+0000"];
    std::snprintf(shown, sizeof shown, "U+%04X", code);
    return shown;
  }
  return "";
}

// toCp437 throws invalid_argument for a character it cannot map; its result is not needed here.
bool showsInCp437(std::string_view utf8) {
  try {
    toCp437(utf8);
    return true;
  } catch (const std::invalid_argument&) {
    return false;
  }
}

std::string capitals(std::string_view utf8) {
  std::string out;
  // Goes cell by cell, since an accented letter takes several bytes. What is neither in the table
  // nor from a to z stays as it is, "ö" for example.
  for (const std::string& cell : textCells(utf8)) {
    const auto accented = std::ranges::find_if(accentedCapitals, [&](const auto& pair) { return pair.first == cell; });
    if (accented != std::end(accentedCapitals)) {
      out += accented->second;
    } else if (cell.size() == 1 && cell[0] >= 'a' && cell[0] <= 'z') {
      out += static_cast<char>(cell[0] - 'a' + 'A');
    } else {
      out += cell;
    }
  }
  return out;
}

std::optional<int> colourNamed(std::string_view name) {
  const auto found = std::ranges::find(colourNames, name);
  if (found == colourNames.end()) return std::nullopt;
  // The position in colourNames is the colour's number, so the order of that list matters.
  return static_cast<int>(found - colourNames.begin());
}

}  // namespace jubilaire
