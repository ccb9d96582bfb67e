#include "pack_text.h"

#include <algorithm>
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
  return static_cast<int>(found - colourNames.begin());
}

std::string besidePack(std::string_view packPath, std::string_view name) {
  const bool absolute = name.starts_with('/') || name.starts_with('\\') || (name.size() > 1 && name[1] == ':');
  const size_t slash = packPath.find_last_of("/\\");
  if (absolute || slash == std::string_view::npos) return std::string(name);
  return std::string(packPath.substr(0, slash + 1)) + std::string(name);
}

}  // namespace jubilaire
