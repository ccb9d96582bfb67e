#pragma once

#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "calendar.h"

namespace jubilaire {

struct PreviewCommand {
  enum class Action { Write, Show, Picture, List, Check };
  Action action = Action::Write;
  std::string date;  // the year or years, for List
  std::string directory = ".";
  std::string picture;  // the PNG file, for Picture
  bool ascii = false;   // a Picture of the ASCII bulletin in place of the ANSI one
  bool clear = false;
  Calendar calendar = Calendar::Table;
  bool calendarGiven = false;
  std::vector<std::string> holidayFiles;  // the packs, or for Check the packs to check
  std::string region;                     // "" for the packs' own choice
};

// The command the arguments ask for. nullopt when the program is done: --help or
// --version answered on `out`, or a one-line message on `err` for arguments that
// make no command; `exitStatus` says how it ends.
std::optional<PreviewCommand> parseCommandLine(const std::vector<std::string>& arguments, std::ostream& out,
                                               std::ostream& err, int& exitStatus);

}  // namespace jubilaire
