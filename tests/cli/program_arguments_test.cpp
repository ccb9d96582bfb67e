/*
 * Runs readCommandLine and checkedOutput against string streams and compares the parsed arguments,
 * the status and the exact texts. The read helper bundles all that one call produces into an
 * Outcome, so a test can look at the streams even when no arguments come back. Accepted lines must
 * leave the error stream empty, and refused ones must leave the output stream empty.
 */
#include "program_arguments.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <sstream>

namespace jubilaire {
namespace {

constexpr LongOption options[] = {{"clear", false}, {"calendar", true}, {"quiet", false, 'q'}};
const ProgramInfo program = {.name = "PROG", .usage = "Usage: PROG\n", .options = options};

struct Outcome {
  std::optional<Arguments> arguments;
  // Starts at -1 so that a 0 found afterwards proves the call wrote it.
  int status = -1;
  std::string out;
  std::string err;
};

Outcome read(const std::vector<std::string>& arguments, const ProgramInfo& info = program) {
  std::ostringstream out, err;
  Outcome outcome;
  outcome.arguments = readCommandLine(info, arguments, out, err, outcome.status);
  outcome.out = out.str();
  outcome.err = err.str();
  return outcome;
}

using Options = std::vector<std::pair<std::string, std::string>>;

TEST(ReadCommandLine, TakesTheUsualForms) {
  // Options are expected in the order typed, repeats included, with an empty string for those
  // without a value. "--cal" is enough for "calendar", since "clear" parts from it at the second
  // letter.
  const std::pair<std::vector<std::string>, Options> cases[] = {
      {{}, {}},
      {{"--calendar=rules"}, {{"calendar", "rules"}}},
      {{"--calendar", "rules"}, {{"calendar", "rules"}}},
      {{"--cal=rules", "--clear"}, {{"calendar", "rules"}, {"clear", ""}}},
      {{"-q", "--quiet"}, {{"quiet", ""}, {"quiet", ""}}},
  };
  // Inside the loop the binding named options hides the option table; below the loop the name
  // means the table again.
  for (const auto& [arguments, options] : cases) {
    const Outcome outcome = read(arguments);
    ASSERT_TRUE(outcome.arguments) << outcome.err;
    EXPECT_EQ(outcome.arguments->options, options);
    EXPECT_EQ(outcome.err, "");
  }
  const ProgramInfo withOperands = {.name = "PROG", .usage = "", .options = options, .takesOperands = true};
  // The operand "a" does not stop option reading, as "--clear" is still taken as an option, but
  // after "--" even "--calendar" is an operand.
  const Outcome operands = read({"a", "--clear", "--", "--calendar"}, withOperands);
  ASSERT_TRUE(operands.arguments);
  EXPECT_EQ(operands.arguments->operands, (std::vector<std::string>{"a", "--calendar"}));
}

TEST(ReadCommandLine, AnswersHelpAndVersion) {
  for (const char* help : {"--help", "-h"}) {
    // The unknown option behind the help request must not turn the answer into an error.
    const Outcome outcome = read({help, "--bogus"});
    EXPECT_FALSE(outcome.arguments);
    EXPECT_EQ(outcome.status, 0);
    EXPECT_EQ(outcome.out, "Usage: PROG\n");
  }
  for (const char* version : {"--version", "-V"}) {
    const Outcome outcome = read({version});
    EXPECT_EQ(outcome.status, 0);
    EXPECT_EQ(outcome.out,
              "PROG (Jubilaire) 2.0\n"
              "Copyright (C) 2026 The Jubilaire developers\n"
              "License MIT <https://opensource.org/licenses/MIT>: free software, with NO WARRANTY.\n");
    EXPECT_EQ(outcome.err, "");
  }
}

TEST(ReadCommandLine, RefusesWithOneLineAndTheUsageStatus) {
  // In "-xh" the first letter is refused before the h can ask for help, and "--foo=bar" is
  // reported without its value.
  const std::pair<std::vector<std::string>, std::string> cases[] = {
      {{"--foo"}, "unknown option '--foo'"},
      {{"--foo=bar"}, "unknown option '--foo'"},
      {{"-x"}, "unknown option '-x'"},
      {{"--clear", "-xh"}, "unknown option '-x'"},
      {{"--help=yes"}, "option '--help' takes no value"},
      {{"--clear=yes"}, "option '--clear' takes no value"},
      {{"--calendar"}, "option '--calendar' needs a value"},
      {{"operand"}, "unexpected argument 'operand'"},
  };
  for (const auto& [arguments, why] : cases) {
    const Outcome outcome = read(arguments);
    EXPECT_FALSE(outcome.arguments);
    EXPECT_EQ(outcome.status, usageErrorStatus);
    EXPECT_EQ(outcome.out, "");
    EXPECT_EQ(outcome.err, "PROG: " + why + ". Try 'PROG --help'.\n");
  }
}

TEST(CheckedOutput, AFailedWriteIsReportedAndEndsWithOne) {
  std::ostringstream out, err;
  out.setstate(std::ios::badbit);
  EXPECT_EQ(checkedOutput("PROG", out, err, 0), 1);
  EXPECT_TRUE(err.str().starts_with("PROG: standard output: ")) << err.str();
  std::ostringstream fine;
  EXPECT_EQ(checkedOutput("PROG", fine, err, 2), 2);
  // This overload takes an error number instead of a stream. A status that is already 2 stays 2,
  // whereas the failed stream above turned 0 into 1.
  EXPECT_EQ(checkedOutput("PROG", ENOSPC, err, 2), 2);
}

}  // namespace
}  // namespace jubilaire
