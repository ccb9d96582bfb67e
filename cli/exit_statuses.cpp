/*
 * Builds the closing sentence of a program's --help from one table. exitStatusText joins the
 * program's rows in table order and hands the whole text to wrapped, which breaks it at spaces.
 */
#include "exit_statuses.h"

#include <vector>

namespace jubilaire {

namespace {

constexpr ExitStatus table[] = {
    {"JUBL", 0, "done"},
    {"JUBL", 1, "Error 1 (standard error names the cause)"},
    {"JUBL", 2, "Error 2 (a year after 2020 without the rules, or a clock past 9999)"},
    {"JUBL", 3, "ERRORS.DAT could not be written"},
    {"JUBL", 64, "a wrong argument"},
    {"JUBLCFG", 0, "done (saved or quit)"},
    {"JUBLCFG", 1, "not saved (standard error says why)"},
    {"JUBLCFG", 130, "stopped by Ctrl-C"},
    {"JUBLCFG", 64, "a wrong argument"},
    {"jubl-preview", 0, "done"},
    {"jubl-preview", 1,
     "a file or standard output could not be written, the terminal is too small for --show or a pack is bad"},
    {"jubl-preview", 2, "a wrong argument (a malformed or impossible date, say) or --png in a build without pictures"},
};

// A line of 80 would wrap on a terminal that wraps at its last column.
constexpr size_t lineWidth = 79;

// The words are views into text, so its characters must outlive them.
std::vector<std::string_view> wordsOf(std::string_view text) {
  std::vector<std::string_view> words;
  for (size_t start = 0; start < text.size();) {
    // After the last word find gives npos, which min turns into the text's size, and start then
    // passes the end. Two spaces in a row make end equal start, and no empty word is added.
    const size_t end = std::min(text.find(' ', start), text.size());
    if (end > start) words.push_back(text.substr(start, end - start));
    start = end + 1;
  }
  return words;
}

std::string wrapped(std::string_view text) {
  std::string lines, line;
  for (const std::string_view word : wordsOf(text)) {
    // The 1 is the space before the word: a line of 70 still takes a word of 8, but not one of 9.
    // A word longer than the width stands unbroken on its own line.
    if (!line.empty() && line.size() + 1 + word.size() > lineWidth) {
      lines += line + "\n";
      line.clear();
    }
    line += (line.empty() ? "" : " ") + std::string(word);
  }
  return lines + line + "\n";
}

}  // namespace

std::span<const ExitStatus> exitStatuses() { return table; }

std::string exitStatusText(std::string_view program) {
  std::string text;
  for (const ExitStatus& entry : table) {
    if (entry.program != program) continue;
    text += (text.empty() ? "Exit status: " : ", ") + std::to_string(entry.status) + " " + std::string(entry.meaning);
  }
  return text.empty() ? "" : wrapped(text + ".");
}

}  // namespace jubilaire
