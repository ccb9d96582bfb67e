#pragma once

#include <optional>
#include <ostream>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace jubilaire {

// The exit status of a wrong argument to JUBL and JUBLCFG, sysexits' EX_USAGE,
// since 1 to 3 already tell the run's own failures apart.
inline constexpr int usageErrorStatus = 64;

// A long option beyond --help and --version, and its one-letter form if any.
struct LongOption {
  std::string_view name;
  bool takesValue = false;
  char letter = 0;
};

// What a program tells its command line about itself.
struct ProgramInfo {
  std::string_view name;
  std::string_view usage;
  std::span<const LongOption> options;
  bool takesOperands = false;
  int usageStatus = usageErrorStatus;
};

// The command line taken apart: the program's options in the order given, each
// with its value ("" for one that takes none), then the operands.
struct Arguments {
  std::vector<std::pair<std::string, std::string>> options;
  std::vector<std::string> operands;
};

// Takes the arguments (the program's name left out) apart with getopt_long, so
// "--option=value", "--option value", "--" and "-h" work as everywhere. Answers
// --help and --version on `out`, and a usage error on `err`: then the program is
// done and nullopt comes back with the exit status in `exitStatus`.
std::optional<Arguments> readCommandLine(const ProgramInfo& program, const std::vector<std::string>& arguments,
                                         std::ostream& out, std::ostream& err, int& exitStatus);

// One line on `err`, "NAME: why. Try 'NAME --help'."; the exit status to end with.
int usageError(const ProgramInfo& program, std::string_view why, std::ostream& err);

// The exit status after the program's output to `out`: `status`, or after a line
// on `err` when the output could not be written, 1 in place of a 0.
int checkedOutput(std::string_view program, std::ostream& out, std::ostream& err, int status);

// The same for output written straight to a descriptor: `writeError` is the
// errno of the failed write, 0 when every write went through.
int checkedOutput(std::string_view program, int writeError, std::ostream& err, int status);

// For a standard output that was closed when the program started (a stand-in
// leads nowhere now): what is written to std::cout then fails at its flush as a
// write to a closed descriptor does, so that --help and --version report it.
void failStandardOutput();

// What --version prints, in the GNU form: "NAME (Jubilaire) 2.0", then the
// copyright and the licence.
std::string versionText(std::string_view program);

// The arguments of main() after the program's name.
std::vector<std::string> argumentsOf(int argc, char** argv);

}  // namespace jubilaire
