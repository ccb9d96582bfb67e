/*
 * Checks that a FileError's message begins with the path, its control bytes escaped, and ends with
 * the cause.
 */
#include "file_error.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <string>

namespace jubilaire {
namespace {

using namespace std::string_literals;

TEST(FileErrorText, ShowsThePathEscapedAndTheCause) {
  EXPECT_STREQ(fileError("A\0\033B"s, "a file name cannot hold a NUL byte").what(),
               "A\\0\\033B: a file name cannot hold a NUL byte");
  // Compares only the path and colon, since the wording for an errno value is the system's.
  EXPECT_EQ(std::string(fileError("X.ANS", ENOENT).what()).substr(0, 7), "X.ANS: ");
}

}  // namespace
}  // namespace jubilaire
