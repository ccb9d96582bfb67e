#include "dos_path.h"

namespace jubilaire {

namespace {

bool isSeparator(char c) { return c == '\\' || c == '/'; }

bool hasDriveLetter(std::string_view path) {
  if (path.size() < 2 || path[1] != ':') return false;
  const char letter = path[0];
  return (letter >= 'A' && letter <= 'Z') || (letter >= 'a' && letter <= 'z');
}

}  // namespace

std::optional<DosPath> splitDosPath(std::string_view path) {
  if (path.find('\0') != std::string_view::npos) return std::nullopt;
  if (hasDriveLetter(path)) path.remove_prefix(2);
  DosPath split;
  split.fromRoot = !path.empty() && isSeparator(path.front());
  std::string name;
  for (const char c : path) {
    if (!isSeparator(c)) {
      name += c;
      continue;
    }
    if (!name.empty()) split.names.push_back(std::move(name));
    name.clear();
  }
  if (!name.empty()) split.names.push_back(std::move(name));
  return split;
}

}  // namespace jubilaire
