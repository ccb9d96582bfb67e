/*
 * Filters one static table by program name, joins the matching rows into a single sentence and
 * wraps that only once it is whole.
 */
#include "exit_statuses.h"

#include <vector>

#include "wrapped_lines.h"

namespace jubilaire {

namespace {

// Row order is print order, not numeric: JUBLCFG's 130 comes before its 64.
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

}  // namespace

// The span stays valid for the whole run, as the table and its literals are static.
std::span<const ExitStatus> exitStatuses() { return table; }

std::string exitStatusText(std::string_view program) {
  std::string text;
  for (const ExitStatus& entry : table) {
    if (entry.program != program) continue;
    // Empty text marks the first match, so JUBLCFG begins "Exit status: 0 done (saved or quit), 1
    // not saved".
    text += (text.empty() ? "Exit status: " : ", ") + std::to_string(entry.status) + " " + std::string(entry.meaning);
  }
  // Must come before the full stop is added, or an unknown name would yield a lone ".".
  if (text.empty()) return "";
  std::string lines;
  for (const std::string& line : wrappedLines(text + ".", lineWidth)) lines += line + "\n";
  return lines;
}

}  // namespace jubilaire
