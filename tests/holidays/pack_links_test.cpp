#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "holiday_pack.h"
#include "scratch_files.h"

namespace jubilaire {
namespace {

namespace fs = std::filesystem;

// A pack handed round as an archive may bring links of its own: one that stays
// in the pack's directory is followed, one that leads out of it is not, whoever
// owns it.
TEST(PackLinks, ALinkInThePacksDirectoryMayNotLeadOutOfIt) {
  ScratchFiles scratch;
  fs::create_directories(scratch / "packs/art");
  putFile(scratch / "packs/art/own.asc", "Our own\r\n");
  putFile(scratch / "outside.asc", "the board's secret\r\n");
  fs::create_symlink("art/own.asc", scratch / "packs/inside.asc");
  fs::create_symlink("art", scratch / "packs/drawings");
  fs::create_symlink("../outside.asc", scratch / "packs/escape.asc");
  fs::create_symlink("/proc/self/environ", scratch / "packs/environment.asc");
  fs::create_symlink("..", scratch / "packs/up");
  const std::pair<std::string, std::string> cases[] = {
      {"inside.asc", "Our own\r\n"},
      {"drawings/own.asc", "Our own\r\n"},
      {"escape.asc", "packs/escape.asc: a symbolic link leads it out of packs"},
      {"environment.asc", "packs/environment.asc: a symbolic link leads it out of packs"},
      {"up/outside.asc", "packs/up/outside.asc: a symbolic link leads it out of packs"},
  };
  for (const auto& [name, outcome] : cases) {
    SCOPED_TRACE(name);
    putFile(scratch / "packs/p.toml",
            "[[holiday]]\nkey = \"day\"\nname = \"Day\"\ndate = \"06-01\"\nfiles = { ascii = \"" + name + "\" }\n");
    try {
      const HolidayPacks packs = loadHolidayPacks(scratch.files(), {"packs/p.toml"});
      EXPECT_EQ(packs.holidays.front().bulletin(2026).asciiFile, outcome);
    } catch (const PackError& error) {
      EXPECT_EQ(error.what(), "packs/p.toml:5:19: holiday 'day': " + outcome);
    }
  }
}

}  // namespace
}  // namespace jubilaire
