#include "program_arguments.h"

#include <getopt.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <iostream>
#include <streambuf>

#include "cause_line.h"
#include "exit_statuses.h"

#include "native_switches.h"

namespace jubilaire {

namespace {

constexpr int helpOption = 'h';
constexpr int versionOption = 'V';
// Past every character, so a program's own options never meet -h or -V.
constexpr int firstProgramOption = 256;

std::vector<option> getoptTable(const ProgramInfo& program, std::vector<std::string>& names) {
  names.reserve(program.options.size());
  std::vector<option> table = {{"help", no_argument, nullptr, helpOption},
                               {"version", no_argument, nullptr, versionOption}};
  for (size_t i = 0; i < program.options.size(); ++i) {
    names.emplace_back(program.options[i].name);
    table.push_back({names.back().c_str(), program.options[i].takesValue ? required_argument : no_argument, nullptr,
                     firstProgramOption + static_cast<int>(i)});
  }
  table.push_back({});
  return table;
}

std::string longName(const ProgramInfo& program, int value) {
  if (value == helpOption) return "--help";
  if (value == versionOption) return "--version";
  return "--" + std::string(program.options[value - firstProgramOption].name);
}

bool isOption(int value) { return value == helpOption || value == versionOption || value >= firstProgramOption; }

bool takesValue(const ProgramInfo& program, int value) {
  return value >= firstProgramOption && program.options[value - firstProgramOption].takesValue;
}

// Why getopt_long refused an argument: optopt names a known option given a value
// wrongly, or an unknown letter; an unknown long option is the last word taken.
// The option itself tells a missing value from one too many, since not every
// getopt_long (MinGW's, the BSDs') keeps ':' for the first.
std::string refusal(const ProgramInfo& program, int result, std::string_view lastWord) {
  if (result == ':' || isOption(optopt)) {
    return "option '" + longName(program, optopt) +
           (takesValue(program, optopt) ? "' needs a value" : "' takes no value");
  }
  if (optopt == 0) return "unknown option '" + std::string(lastWord.substr(0, lastWord.find('='))) + "'";
  return "unknown option '-" + std::string(1, static_cast<char>(optopt)) + "'";
}

class ClosedOutputBuffer : public std::streambuf {
 protected:
  int_type overflow(int_type c) override { return traits_type::not_eof(c); }
  std::streamsize xsputn(const char*, std::streamsize count) override { return count; }
  int sync() override {
    errno = EBADF;
    return -1;
  }
};

// "hV" and the program's own letters, as getopt_long takes them.
std::string shortOptions(const ProgramInfo& program) {
  std::string letters = ":hV";
  for (const LongOption& option : program.options)
    if (option.letter) letters += option.takesValue ? std::string{option.letter, ':'} : std::string{option.letter};
  return letters;
}

// The program's option that getopt_long returned, by its long name or letter.
const LongOption& givenOption(const ProgramInfo& program, int result) {
  if (result >= firstProgramOption) return program.options[result - firstProgramOption];
  return *std::ranges::find(program.options, static_cast<char>(result), &LongOption::letter);
}

// Answers --help or --version; the exit status after it.
int answer(const ProgramInfo& program, int result, std::ostream& out, std::ostream& err) {
  if (result == helpOption) {
    const std::string statuses = exitStatusText(program.name);
    out << program.usage << (statuses.empty() ? "" : "\n" + statuses);
  } else {
    out << versionText(program.name);
  }
  return checkedOutput(program.name, out, err, 0);
}

}  // namespace

std::optional<Arguments> readCommandLine(const ProgramInfo& program, const std::vector<std::string>& arguments,
                                         std::ostream& out, std::ostream& err, int& exitStatus) {
  std::vector<std::string> words = withNativeSwitches(arguments);
  words.insert(words.begin(), std::string(program.name));
  std::vector<char*> argv;
  for (std::string& word : words) argv.push_back(word.data());
  argv.push_back(nullptr);
  std::vector<std::string> names;
  const std::vector<option> table = getoptTable(program, names);

  const std::string letters = shortOptions(program);
  Arguments parsed;
  optind = 0;  // glibc starts afresh, so the command line can be read more than once
  opterr = 0;
  for (;;) {
    const int result = getopt_long(static_cast<int>(words.size()), argv.data(), letters.c_str(), table.data(), nullptr);
    if (result == -1) break;
    if (result == helpOption || result == versionOption) {
      exitStatus = answer(program, result, out, err);
      return std::nullopt;
    }
    if (result == '?' || result == ':') {
      exitStatus = usageError(program, refusal(program, result, argv[optind - 1]), err);
      return std::nullopt;
    }
    const LongOption& given = givenOption(program, result);
    parsed.options.emplace_back(given.name, optarg ? optarg : "");
  }
  for (int i = optind; i < static_cast<int>(words.size()); ++i) parsed.operands.emplace_back(argv[i]);
  if (!program.takesOperands && !parsed.operands.empty()) {
    exitStatus = usageError(program, "unexpected argument '" + parsed.operands.front() + "'", err);
    return std::nullopt;
  }
  return parsed;
}

int usageError(const ProgramInfo& program, std::string_view why, std::ostream& err) {
  writeCause(err, program.name, std::string(why) + ". Try '" + std::string(program.name) + " --help'.");
  return program.usageStatus;
}

int checkedOutput(std::string_view program, std::ostream& out, std::ostream& err, int status) {
  errno = 0;
  out.flush();
  if (out) return status;
  return checkedOutput(program, errno != 0 ? errno : EIO, err, status);
}

int checkedOutput(std::string_view program, int writeError, std::ostream& err, int status) {
  if (writeError == 0) return status;
  writeCause(err, program, std::string("standard output: ") + std::strerror(writeError));
  return status == 0 ? 1 : status;
}

// Never destroyed: std::cout is flushed once more after every static object is.
void failStandardOutput() {
  static ClosedOutputBuffer* const closed = new ClosedOutputBuffer;
  std::cout.rdbuf(closed);
}

std::string versionText(std::string_view program) {
  return std::string(program) + " (Jubilaire) " JUBILAIRE_VERSION
                                "\n"
                                "Copyright (C) 2026 The Jubilaire developers\n"
                                "License MIT <https://opensource.org/licenses/MIT>: free software, with NO WARRANTY.\n";
}

std::vector<std::string> argumentsOf(int argc, char** argv) {
  return argc > 1 ? std::vector<std::string>(argv + 1, argv + argc) : std::vector<std::string>{};
}

}  // namespace jubilaire
