#include "dos_path.h"

#include <gtest/gtest.h>

namespace jubilaire {
namespace {

using namespace std::string_literals;

TEST(SplitDosPath, DrivesRootsAndBothSeparators) {
  const std::pair<std::string, DosPath> cases[] = {
      {"C:\\BBS\\MISC\\JUBLDT.ANS", {true, {"BBS", "MISC", "JUBLDT.ANS"}}},
      {"c:/bbs/misc/jubldt.ans", {true, {"bbs", "misc", "jubldt.ans"}}},
      {"\\BBS/MISC\\X", {true, {"BBS", "MISC", "X"}}},
      {"/tmp/x", {true, {"tmp", "x"}}},
      {"C:JUBLDT.ASC", {false, {"JUBLDT.ASC"}}},
      {"D:MISC\\X.RIP", {false, {"MISC", "X.RIP"}}},
      {"JUBLDT.ASC", {false, {"JUBLDT.ASC"}}},
      {"MISC\\\\X//Y\\", {false, {"MISC", "X", "Y"}}},
      {"..\\X", {false, {"..", "X"}}},
      {"  BLANK ", {false, {"  BLANK "}}},
      {"1:X", {false, {"1:X"}}},
      {"C:", {false, {}}},
      {"", {false, {}}},
  };
  for (const auto& [path, expected] : cases) EXPECT_EQ(splitDosPath(path), expected) << path;
}

TEST(SplitDosPath, RefusesANulByte) {
  EXPECT_EQ(splitDosPath("C:\\BBS\\A\0B"s), std::nullopt);
  EXPECT_EQ(splitDosPath("\0"s), std::nullopt);
}

}  // namespace
}  // namespace jubilaire
