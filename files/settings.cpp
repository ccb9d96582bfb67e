#include "settings.h"

#include <array>
#include <utility>

#include "file_system.h"

namespace jubilaire {

namespace {

constexpr char carriageReturn = 13;
constexpr char lineFeed = 10;
constexpr char endOfFile = 26;

// The order of the file's four lines.
constexpr std::array<std::string Settings::*, 4> settingsLines = {&Settings::ansiFile, &Settings::asciiFile,
                                                                  &Settings::ripFile, &Settings::clearScreen};

// Reads one line from the front of `rest`: a CR ends it and takes a following LF
// with it, a lone LF is an ordinary byte, the end of the text ends it too.
std::optional<std::string> readLine(std::string_view& rest) {
  if (rest.empty()) return std::nullopt;
  const size_t end = rest.find(carriageReturn);
  std::string line(rest.substr(0, end));
  if (end == std::string_view::npos) {
    rest = {};
    return line;
  }
  rest.remove_prefix(end + 1);
  if (!rest.empty() && rest.front() == lineFeed) rest.remove_prefix(1);
  return line;
}

// What the lines are read from: the bytes before an end-of-file byte.
std::string_view settingsText(std::string_view fileBytes) { return fileBytes.substr(0, fileBytes.find(endOfFile)); }

bool hasBareLineFeed(std::string_view text) {
  for (size_t at = text.find(lineFeed); at != std::string_view::npos; at = text.find(lineFeed, at + 1))
    if (at == 0 || text[at - 1] != carriageReturn) return true;
  return false;
}

}  // namespace

std::optional<Settings> readSettings(std::string_view fileBytes) {
  std::string_view rest = settingsText(fileBytes);
  Settings settings;
  while (!rest.empty()) {
    for (std::string Settings::*field : settingsLines) {
      std::optional<std::string> line = readLine(rest);
      if (!line) return std::nullopt;
      settings.*field = std::move(*line);
    }
  }
  return settings;
}

std::string settingsFault(std::string_view fileBytes) {
  std::string_view rest = settingsText(fileBytes);
  size_t lines = 0;
  while (readLine(rest)) ++lines;
  std::string fault =
      std::to_string(lines) + (lines == 1 ? " line" : " lines") + "; settings are groups of four lines ending in CR LF";
  if (hasBareLineFeed(settingsText(fileBytes))) fault += " (this file's lines end in LF alone)";
  return fault;
}

std::string settingsFileText(const Settings& settings) {
  std::string text;
  for (std::string Settings::*field : settingsLines) text += settings.*field + "\r\n";
  return text;
}

void writeSettings(Files& files, const Settings& settings) {
  replaceFile(files, settingsFileName, settingsFileText(settings), Writers::OwnerOnly);
}

bool clearsScreen(const Settings& settings) { return settings.clearScreen == "Y" || settings.clearScreen == "y"; }

}  // namespace jubilaire
