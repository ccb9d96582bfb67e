#include "dos_path.h"

#include <algorithm>
#include <cctype>

#include "file_error.h"

namespace jubilaire {

namespace {

bool isSeparator(char c) { return c == '\\' || c == '/'; }

bool hasDriveLetter(std::string_view path) {
  if (path.size() < 2 || path[1] != ':') return false;
  const char letter = path[0];
  return (letter >= 'A' && letter <= 'Z') || (letter >= 'a' && letter <= 'z');
}

constexpr std::string_view dosDevices[] = {
    "CON", "PRN", "AUX", "NUL",                                              //
    "COM1", "COM2", "COM3", "COM4", "COM5", "COM6", "COM7", "COM8", "COM9",  //
    "LPT1", "LPT2", "LPT3", "LPT4", "LPT5", "LPT6", "LPT7", "LPT8", "LPT9",
    // Superscript one to three, which Windows takes as the digits: in the ANSI
    // code page, and in UTF-8 as a pack writes them.
    "COM\xB9", "COM\xB2", "COM\xB3", "LPT\xB9", "LPT\xB2", "LPT\xB3",                          //
    "COM\xC2\xB9", "COM\xC2\xB2", "COM\xC2\xB3", "LPT\xC2\xB9", "LPT\xC2\xB2", "LPT\xC2\xB3",  //
};

// The name without what Windows ignores when it looks for a device: whatever
// follows a "." or ":", and the spaces before it.
std::string_view deviceNamePart(std::string_view name) {
  name = name.substr(0, name.find_first_of(".:"));
  // For a name of spaces alone, npos + 1 wraps to 0 and leaves it empty; "nul .txt" comes out as
  // "nul".
  return name.substr(0, name.find_last_not_of(' ') + 1);
}

bool sameLetters(std::string_view a, std::string_view b) {
  // toupper is undefined for negative values, so the bytes are compared as unsigned char.
  return std::ranges::equal(a, b, [](unsigned char x, unsigned char y) { return std::toupper(x) == std::toupper(y); });
}

}  // namespace

std::optional<DosPath> splitDosPath(std::string_view path) {
  if (path.find('\0') != std::string_view::npos) return std::nullopt;
  if (hasDriveLetter(path)) path.remove_prefix(2);
  DosPath split;
  // Looked at only after the drive letter is gone, so "C:\A" counts as starting at the root.
  split.fromRoot = !path.empty() && isSeparator(path.front());
  std::string name;
  for (const char c : path) {
    if (!isSeparator(c)) {
      name += c;
      continue;
    }
    // Empty names are skipped: "A\\B/" gives just A and B.
    if (!name.empty()) split.names.push_back(std::move(name));
    // A moved-from string has no specified contents, so it is emptied before the next name.
    name.clear();
  }
  if (!name.empty()) split.names.push_back(std::move(name));
  return split;
}

bool namesADosDevice(std::string_view path) {
  const std::optional<DosPath> split = splitDosPath(path);
  if (!split || split->names.empty()) return false;
  const std::string_view name = deviceNamePart(split->names.back());
  return std::ranges::any_of(dosDevices, [name](std::string_view device) { return sameLetters(name, device); });
}

void refuseDosDevice(std::string_view dosPath) {
  if (namesADosDevice(dosPath)) throw fileError(dosPath, dosDeviceCause);
}

}  // namespace jubilaire
