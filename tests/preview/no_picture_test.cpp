/*
 * Asks for a picture in a build that cannot draw one, and expects status 2, one line of error text
 * and a directory left empty.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

#include "preview.h"
#include "scratch_directory.h"

namespace jubilaire {
namespace {

TEST(ABuildWithoutPictures, SaysSoInOneLineAndWritesNothing) {
  const ScratchDirectory scratch;
  std::ostringstream out, err;

  EXPECT_EQ(runPreview({"--png=day.png", "11-11-2020"}, out, err), 2);

  EXPECT_EQ(out.str(), "");
  EXPECT_EQ(err.str(), "jubl-preview: this build has no pictures\n");
  EXPECT_TRUE(std::filesystem::is_empty(scratch.path()));
}

}  // namespace
}  // namespace jubilaire
