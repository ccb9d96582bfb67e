/*
 * Checks how walkPath turns a DOS path into a Linux one, with names made in a scratch directory:
 * either slash and a leading C: are accepted, existing names are found whatever their case, and
 * missing ones keep the spelling given.
 */
#include "posix_path_walk.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include "file_error.h"
#include "file_system.h"
#include "scratch_directory.h"

namespace jubilaire {
namespace {

namespace fs = std::filesystem;
using namespace std::string_literals;

std::string dosForm(const fs::path& path) {
  std::string text = path.string();
  std::replace(text.begin(), text.end(), '/', '\\');
  return text;
}

TEST(PathWalk, MapsDosPathsOntoExistingNamesOfAnyCase) {
  ScratchDirectory scratch;
  fs::create_directories("Bbs/Misc");
  putFile("Bbs/Misc/Jubldt.Asc", "");
  // An exact match comes first, so "Case" finds Case although CASE also fits.
  putFile("CASE", "");
  putFile("Case", "");
  const std::pair<std::string, std::string> cases[] = {
      {"bbs\\misc\\jubldt.asc", "Bbs/Misc/Jubldt.Asc"},
      {"C:BBS/MISC/NEW.TXT", "Bbs/Misc/NEW.TXT"},
      {"C:" + dosForm(scratch.path()) + "\\BBS\\MISC\\JUBLDT.ASC", (scratch.path() / "Bbs/Misc/Jubldt.Asc").string()},
      {dosForm(scratch.path()) + "/bbs/x", (scratch.path() / "Bbs/x").string()},
      {"MISSING\\X", "MISSING/X"},
      {"Case", "Case"},
      {"case", "CASE"},
      {"C:", "."},
  };
  for (const auto& [dos, linux] : cases) EXPECT_EQ(walkPath(posixCalls(systemFiles()), dos).linuxPath, linux) << dos;
  // The s suffix keeps the embedded NUL and what follows it; a plain literal would end at BBS\A.
  EXPECT_THROW(walkPath(posixCalls(systemFiles()), "BBS\\A\0B"s), FileError);
}

}  // namespace
}  // namespace jubilaire
