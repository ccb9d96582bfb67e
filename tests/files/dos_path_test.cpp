/*
 * Checks by table how splitDosPath cuts a path into its names and which paths namesADosDevice
 * takes for a device.
 */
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

// The s suffix keeps the whole length; a plain literal would end at the NUL and split like any
// other path.
TEST(SplitDosPath, RefusesANulByte) {
  EXPECT_EQ(splitDosPath("C:\\BBS\\A\0B"s), std::nullopt);
  EXPECT_EQ(splitDosPath("\0"s), std::nullopt);
}

// Only the last name counts, up to its first dot: nul.tar.gz is a device, CON\DAY.ANS is not.
// Superscript 1 to 3 pass as port digits, as one byte or in UTF-8.
TEST(NamesADosDevice, EveryDeviceInAnyCaseWithAnyExtension) {
  const std::pair<std::string, bool> cases[] = {
      {"CON", true},
      {"prn", true},
      {"C:\\BBS\\Aux.ANS", true},
      {"BBS/MISC/nul.tar.gz", true},
      {"COM1", true},
      {"com9.rip", true},
      {"LPT1.ASC", true},
      {"lpt9", true},
      {"C:COM3", true},
      {"COM1 .ANS", true},
      {"NUL:", true},
      {"COM\xB9", true},
      {"com\xB2.ans", true},
      {"LPT\xB3", true},
      {"C:\\BBS\\lpt\xC2\xB9.RIP", true},
      {"COM\xC2\xB3", true},
      {"COM\xB4", false},
      {"LPT\xC2\xB0", false},
      {"/dev/null", false},
      {"COM0", false},
      {"COM10", false},
      {"LPT", false},
      {"CONSOLE.ASC", false},
      {"XCON", false},
      {"CON\\DAY.ANS", false},
      {".CON", false},
      {"", false},
  };
  for (const auto& [path, device] : cases) EXPECT_EQ(namesADosDevice(path), device) << path;
}

}  // namespace
}  // namespace jubilaire
