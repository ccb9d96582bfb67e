/*
 * Passes "/?" to readCommandLine for a program that takes operands and has no options, and expects
 * it back as an operand with nothing written to the output stream.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "program_arguments.h"

namespace jubilaire {
namespace {

TEST(PosixSwitches, SlashQuestionMarkIsAnOperand) {
  const ProgramInfo program = {.name = "PROG", .usage = "Usage: PROG\n", .options = {}, .takesOperands = true};
  std::ostringstream out, err;
  int status = -1;
  const std::optional<Arguments> arguments = readCommandLine(program, {"/?"}, out, err, status);
  ASSERT_TRUE(arguments);
  EXPECT_EQ(arguments->operands, std::vector<std::string>{"/?"});
  EXPECT_EQ(out.str(), "");
}

}  // namespace
}  // namespace jubilaire
