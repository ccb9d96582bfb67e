#pragma once

#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "holiday_bulletin.h"

namespace jubilaire {

inline bool isControl(char c) { return static_cast<unsigned char>(c) < 0x20 || c == 0x7F; }

// Aborts where a text line holds a control byte.
inline void checkPlainLine(std::string_view line) {
  for (const char c : line)
    if (isControl(c)) std::abort();
}

// Aborts where an ANSI line holds a control byte other than the ESC that starts
// a CSI sequence ("ESC [", digits and ";", a letter).
inline void checkAnsiLine(std::string_view line) {
  for (size_t at = 0; at < line.size(); ++at) {
    if (line[at] != '\033') {
      if (isControl(line[at])) std::abort();
      continue;
    }
    if (at + 1 >= line.size() || line[at + 1] != '[') std::abort();
    at += 2;
    while (at < line.size() && ((line[at] >= '0' && line[at] <= '9') || line[at] == ';')) ++at;
    if (at >= line.size() || !((line[at] >= 'A' && line[at] <= 'Z') || (line[at] >= 'a' && line[at] <= 'z')))
      std::abort();
  }
}

// How many MegaNum digits each command a pack's RIP lines use takes; -1 for
// the text command, four digits and then its text.
inline int ripArguments(char command) {
  switch (command) {
    case '#': return 0;
    case 'c': return 2;
    case 'S': return 4;
    case '=':
    case 'B':
    case 'R':
    case 'Y': return 8;
    case '@': return -1;
    default: std::abort();
  }
}

// Aborts unless the commands (the lines' "!" and continuations taken out) are
// the pack commands with their arguments, and every text escapes "|", "\" and
// "!" and holds no control byte: no text of a pack's can be a command.
inline void checkRipCommands(std::string_view commands) {
  size_t at = 0;
  const auto isDigit = [](char c) { return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z'); };
  while (at < commands.size()) {
    if (commands[at] != '|' || at + 1 >= commands.size()) std::abort();
    const int arguments = ripArguments(commands[at + 1]);
    at += 2;
    const size_t digits = arguments < 0 ? 4 : static_cast<size_t>(arguments);
    for (size_t i = 0; i < digits; ++i, ++at)
      if (at >= commands.size() || !isDigit(commands[at])) std::abort();
    if (arguments >= 0) continue;
    for (; at < commands.size() && commands[at] != '|'; ++at) {
      if (isControl(commands[at])) std::abort();
      if (commands[at] != '\\') continue;
      const char escaped = ++at < commands.size() ? commands[at] : '\0';
      if (escaped != '\\' && escaped != '|' && escaped != '!') std::abort();
    }
  }
}

// The RIP lines' commands, each line's and its continuations' together: a line
// that ends in an unescaped "\\" runs on into the next.
inline void checkRipLines(const std::vector<std::string>& lines) {
  std::string commands;
  bool continuing = false;
  for (const std::string& line : lines) {
    std::string_view rest = line;
    if (!continuing) {
      if (!commands.empty()) checkRipCommands(commands);
      if (!rest.starts_with('!')) std::abort();
      commands.clear();
      rest.remove_prefix(1);
    }
    size_t slashes = 0;
    for (size_t i = rest.size(); i > 0 && rest[i - 1] == '\\'; --i) ++slashes;
    continuing = slashes % 2 == 1;
    if (continuing) rest.remove_suffix(1);
    commands += rest;
  }
  if (continuing) std::abort();
  if (!commands.empty()) checkRipCommands(commands);
}

// Aborts unless a bulletin drawn from a pack's words writes them as text only.
inline void checkBulletinText(const HolidayBulletin& bulletin) {
  for (const std::string& line : bulletin.asciiLines) checkPlainLine(line);
  for (const std::string& line : bulletin.ansiLines) checkAnsiLine(line);
  for (const std::string& line : bulletin.ansiLinesBelowPrologue) checkAnsiLine(line);
  checkRipLines(bulletin.ripLines);
}

}  // namespace jubilaire
