/*
 * Holds the manual pages and the help text to the one table that exitStatuses returns: the pages
 * must list the same statuses in the same order.
 */
#include "exit_statuses.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "manual_pages.h"

namespace jubilaire {
namespace {

// The statuses that a page's EXIT STATUS section lists: the tag of each .TP.
std::vector<int> statusesOnPage(std::string_view page) {
  const size_t start = page.find("\n.SH EXIT STATUS\n");
  if (start == std::string_view::npos) return {};
  // Runs up to the next section heading. In a page's last section none is found, and substr stops
  // at the end of the page.
  const std::string section(page.substr(start + 1, page.find("\n.SH ", start + 1) - start - 1));
  std::istringstream lines(section);
  std::vector<int> statuses;
  for (std::string line; std::getline(lines, line);) {
    // The line after .TP is the tag. stoi reads its leading digits and throws if there are none.
    if (line != ".TP" || !std::getline(lines, line)) continue;
    if (line.starts_with(".B ")) line.erase(0, 3);
    statuses.push_back(std::stoi(line));
  }
  return statuses;
}

std::vector<int> statusesInTable(std::string_view program) {
  std::vector<int> statuses;
  for (const ExitStatus& entry : exitStatuses())
    if (entry.program == program) statuses.push_back(entry.status);
  return statuses;
}

TEST(ExitStatuses, EachManualPageListsItsProgramsStatusesInTheTablesOrder) {
  for (const auto& [program, page] : manualPages) {
    EXPECT_FALSE(statusesInTable(program).empty()) << program;
    EXPECT_EQ(statusesOnPage(page), statusesInTable(program)) << program;
  }
}

TEST(ExitStatuses, HelpEndsWithThemInLinesOfEightyColumns) {
  // The first line is 79 columns long, so "stopped" moves to the next. An unknown program gives an
  // empty text.
  EXPECT_EQ(exitStatusText("JUBLCFG"),
            "Exit status: 0 done (saved or quit), 1 not saved (standard error says why), 130\n"
            "stopped by Ctrl-C, 64 a wrong argument.\n");
  EXPECT_EQ(exitStatusText("PROG"), "");
}

}  // namespace
}  // namespace jubilaire
