#pragma once

#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace jubilaire {

struct PreviewCommand {
  enum class Action { Write, Show, List, Help };
  Action action = Action::Help;
  std::string date;  // the year, for List
  std::string directory = ".";
  bool clear = false;
};

// The command the arguments ask for; nullopt, after a one-line message on `err`,
// when they make none.
std::optional<PreviewCommand> parseCommandLine(const std::vector<std::string>& arguments, std::ostream& err);

extern const std::string_view previewUsage;

}  // namespace jubilaire
