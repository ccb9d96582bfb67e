/*
 * Turns the argument list into one PreviewCommand, or a message and nullopt. A single pass sets
 * flags and the action and collects operands; only afterwards are the operands judged, since their
 * permitted number depends on whether an option chose the action. The date and directory are
 * passed on as plain text, unchecked.
 */
#include "command_line.h"

namespace jubilaire {

// A namespace-scope const is private to its file by default; the extern declaration in the
// included header gives this one external linkage.
const std::string_view previewUsage =
    "Usage: jubl-preview [--clear] DATE [DIR]\n"
    "       jubl-preview [--clear] --show DATE\n"
    "       jubl-preview --list YEAR\n"
    "       jubl-preview --help\n"
    "\n"
    "Writes the bulletins that JUBL writes on DATE (MM-DD-YYYY) into DIR, by default\n"
    "the working directory, as JUBLDT.ASC, JUBLDT.ANS and JUBLDT.RIP, and says which\n"
    "holiday it found. No settings file is read and ERRORS.DAT is left alone.\n"
    "\n"
    "  --clear      the ANSI and RIP bulletins begin by clearing the screen, as with\n"
    "               \"Y\" in JUBLDT.DAT (without it, as with \"N\")\n"
    "  --show DATE  draw the ANSI bulletin of DATE on the terminal, as a caller sees\n"
    "               it, until a key is pressed\n"
    "  --list YEAR  the holidays of YEAR with their dates\n"
    "  --help       this text\n"
    "\n"
    "The movable holidays are known for 1994 to 2020; other years have the fixed-date\n"
    "holidays only. Exit status: 0 done, 1 a file could not be written, 2 a wrong\n"
    "argument (a malformed or impossible date, say).\n";

namespace {

// An option that takes a value: the action it selects.
std::optional<PreviewCommand::Action> valueOption(const std::string& argument) {
  if (argument == "--show") return PreviewCommand::Action::Show;
  if (argument == "--list") return PreviewCommand::Action::List;
  return std::nullopt;
}

// Returns nullopt every time, so that a caller can report and leave in one statement.
std::optional<PreviewCommand> refuse(std::ostream& err, const std::string& why) {
  err << "jubl-preview: " << why << " (see jubl-preview --help)\n";
  return std::nullopt;
}

}  // namespace

std::optional<PreviewCommand> parseCommandLine(const std::vector<std::string>& arguments, std::ostream& err) {
  PreviewCommand command;
  std::vector<std::string> operands;
  bool actionGiven = false;
  for (size_t i = 0; i < arguments.size(); ++i) {
    const std::string& argument = arguments[i];
    // Drops whatever was parsed before it and returns the defaults, whose action is Help.
    // Arguments after it are not looked at.
    if (argument == "--help") return PreviewCommand{};
    if (argument == "--clear") {
      command.clear = true;
    } else if (const auto action = valueOption(argument)) {
      // A second action is refused with the same message as a missing value: "--show 01-01-1995
      // --list 1995" stops at --list.
      if (actionGiven || i + 1 == arguments.size()) return refuse(err, argument + " needs one value");
      command.action = *action;
      // Takes the next argument whatever it looks like, even "--help", and steps past it so that
      // it is not read again as an operand.
      command.date = arguments[++i];
      actionGiven = true;
    } else if (argument.starts_with("--")) {
      return refuse(err, "unknown option " + argument);
    } else {
      operands.push_back(argument);
    }
  }
  if (actionGiven) return operands.empty() ? std::optional(command) : refuse(err, "too many arguments");
  // No arguments at all, or --clear alone, also end here.
  if (operands.empty() || operands.size() > 2) return refuse(err, "give a date, and a directory if you like");
  command.action = PreviewCommand::Action::Write;
  command.date = operands[0];
  if (operands.size() == 2) command.directory = operands[1];
  return command;
}

}  // namespace jubilaire
