/*
 * Checks that readCommandLine answers "/?" with the usage text and status 0, but hands it over as
 * a plain operand once "--" has ended the options, which is why the program here takes operands.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "program_arguments.h"

namespace jubilaire {
namespace {

const ProgramInfo program = {.name = "PROG", .usage = "Usage: PROG\n", .takesOperands = true};

TEST(Win32Switches, SlashQuestionMarkShowsTheHelp) {
  std::ostringstream out, err;
  int status = -1;
  EXPECT_FALSE(readCommandLine(program, {"/?"}, out, err, status));
  EXPECT_EQ(status, 0);
  EXPECT_EQ(out.str(), "Usage: PROG\n");
}

TEST(Win32Switches, SlashQuestionMarkAfterTheEndOfOptionsIsAnOperand) {
  std::ostringstream out, err;
  int status = -1;
  const std::optional<Arguments> arguments = readCommandLine(program, {"--", "/?"}, out, err, status);
  ASSERT_TRUE(arguments);
  EXPECT_EQ(arguments->operands, std::vector<std::string>{"/?"});
}

}  // namespace
}  // namespace jubilaire
