/*
 * Builds RIP commands as text and packs them into lines. Numbers and texts are encoded first, then
 * ripLines fills each line with whole commands and leaves to runOn those that no longer fit.
 */
#include "rip_commands.h"

#include <stdexcept>

namespace jubilaire {

// Fills the digits from the right: 103 gives 31 (V), then 2, so "2V". A value must not be
// negative, and two digits hold at most 1295.
std::string megaNum(int value, int digits) {
  static constexpr std::string_view base36 = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ";
  std::string out(static_cast<std::size_t>(digits), '0');
  for (int i = digits - 1; i >= 0; --i) {
    out[static_cast<std::size_t>(i)] = base36[static_cast<std::size_t>(value % 36)];
    value /= 36;
  }
  if (value != 0) throw std::out_of_range("MegaNum out of range");
  return out;
}

std::string ripTextCommand(int x, int y, std::string_view cp437) {
  std::string command = "|@" + megaNum(x) + megaNum(y);
  for (const char c : cp437) {
    if (c == '\\' || c == '|' || c == '!') command += '\\';
    command += c;
  }
  return command;
}

namespace {

// Cuts `command` into pieces that each fit the rest of a line with room
// for the continuation backslash, never between an escape and what it escapes.
void runOn(std::string_view command, std::string& line, std::vector<std::string>& lines) {
  std::size_t i = 0;
  while (i < command.size()) {
    if (line.size() + (command.size() - i) <= ripLineLimit) {
      line.append(command.data() + i, command.size() - i);
      return;
    }
    std::size_t end = i + (ripLineLimit - 1 - line.size());
    std::size_t escapes = 0;
    for (std::size_t j = end; j > i && command[j - 1] == '\\'; --j) ++escapes;
    // An odd run of backslashes means the last one escapes the next character, so it moves on with
    // it. An even run is made of finished pairs.
    if (escapes % 2 == 1) --end;
    line.append(command.data() + i, end - i);
    line.push_back('\\');
    lines.push_back(line);
    line.clear();
    i = end;
  }
}

}  // namespace

std::vector<std::string> ripLines(const std::vector<std::string>& commands) {
  std::vector<std::string> lines;
  std::string line(1, '!');
  for (const std::string& command : commands) {
    if (line.size() + command.size() <= ripLineLimit) {
      line += command;
      continue;
    }
    if (line.size() > 1) lines.push_back(line);
    line.assign(1, '!');
    // The command's tail stays in the line, so later commands can still join it.
    runOn(command, line, lines);
  }
  lines.push_back(line);
  return lines;
}

}  // namespace jubilaire
