#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "clock.h"
#include "console.h"
#include "generator_run.h"
#include "posix_child.h"
#include "scratch_directory.h"

namespace jubilaire {
namespace {

namespace fs = std::filesystem;

constexpr uid_t nobody = 65534;

// A file that says what the run reads, the packs to give the run, and the pack
// in the board's directory that names the file, if any.
struct Role {
  std::string name;
  std::string file;
  std::string contents;
  std::vector<std::string> packs;
  std::string namingPack;
};

const std::string dayHoliday = "[[holiday]]\nkey = \"day\"\nname = \"Day\"\ndate = \"06-01\"\n";

std::vector<Role> roles() {
  return {
      {"settings", "JUBLDT.DAT", "Day.Ans\r\nday.asc\r\nDay.Rip\r\nY\r\n", {}, ""},
      {"pack", "sub/P.TOML", dayHoliday, {"sub/P.TOML"}, ""},
      {"font", "sub/F.FLF", "", {"P.TOML"}, dayHoliday + "font = \"sub/F.FLF\"\n"},
      {"drawn file", "sub/D.ASC", "drawn\r\n", {"P.TOML"}, dayHoliday + "files = { ascii = \"sub/D.ASC\" }\n"},
  };
}

enum class Kind { Regular, Fifo, Device, SecondName };

struct TrustCase {
  std::string name;
  fs::perms file;
  fs::perms directory;
  Kind kind = Kind::Regular;
  bool fileOfNobody = false;
  bool directoryOfNobody = false;
  // Empty when the run reads it.
  std::string why{};
};

const std::string othersWriteIt = "others than its owner may write it; make it the owner's alone with chmod go-w";
const std::string othersWriteItsDirectory =
    "others may write its directory; make that the owner's alone with chmod go-w";

const TrustCase trustCases[] = {
    {.name = "the user's own", .file = fs::perms(0644), .directory = fs::perms(0755)},
    {.name = "group may write it", .file = fs::perms(0664), .directory = fs::perms(0755), .why = othersWriteIt},
    {.name = "others may write it", .file = fs::perms(0646), .directory = fs::perms(0755), .why = othersWriteIt},
    {.name = "group may write its directory",
     .file = fs::perms(0644),
     .directory = fs::perms(0775),
     .why = othersWriteItsDirectory},
    {.name = "others may write its directory",
     .file = fs::perms(0644),
     .directory = fs::perms(0777),
     .why = othersWriteItsDirectory},
    {.name = "a sticky directory others may write", .file = fs::perms(0644), .directory = fs::perms(01777)},
    {.name = "a second name in a private directory",
     .file = fs::perms(0644),
     .directory = fs::perms(0755),
     .kind = Kind::SecondName},
    {.name = "a second name in a sticky directory",
     .file = fs::perms(0644),
     .directory = fs::perms(01777),
     .kind = Kind::SecondName,
     .why = "has another name that others may have made"},
    {.name = "a FIFO",
     .file = fs::perms(0644),
     .directory = fs::perms(0755),
     .kind = Kind::Fifo,
     .why = "a FIFO, not a file"},
    {.name = "a device",
     .file = fs::perms(0644),
     .directory = fs::perms(0755),
     .kind = Kind::Device,
     .why = "a device, not a file"},
    {.name = "another user's",
     .file = fs::perms(0644),
     .directory = fs::perms(0755),
     .fileOfNobody = true,
     .why = "it belongs to another user; it must be the running user's or root's"},
    {.name = "in another user's directory",
     .file = fs::perms(0644),
     .directory = fs::perms(0755),
     .directoryOfNobody = true,
     .why = "its directory belongs to another user; it must be the running user's or root's"},
};

// The board's directory with the role's file made as the case has it; false
// for a case that only root can set up, when not root.
bool boardAsGiven(const Role& role, const TrustCase& c) {
  if ((c.fileOfNobody || c.directoryOfNobody) && geteuid() != 0) {
    GTEST_LOG_(WARNING) << "skipped '" << c.name << "': only root can give a file to another user";
    return false;
  }
  fs::create_directories("board/sub");
  const fs::path file = fs::path("board") / role.file;
  if (!role.namingPack.empty()) putFile("board/P.TOML", role.namingPack);
  if (role.name != "settings") putFile("board/JUBLDT.DAT", roles().front().contents);
  const std::string contents = role.contents.empty() ? contentsOf("/usr/share/figlet/standard.flf") : role.contents;
  if (c.kind == Kind::Fifo) {
    EXPECT_EQ(mkfifo(file.c_str(), 0644), 0);
  } else if (c.kind == Kind::Device) {
    fs::create_symlink("/dev/null", file);
  } else {
    putFile(file, contents);
    fs::permissions(file, c.file);
  }
  if (c.kind == Kind::SecondName) fs::create_hard_link(file, "board/second-name");
  fs::permissions(file.parent_path(), c.directory);
  if (c.fileOfNobody) {
    EXPECT_EQ(chown(file.c_str(), nobody, nobody), 0);
  }
  if (c.directoryOfNobody) {
    EXPECT_EQ(chown(file.parent_path().c_str(), nobody, nobody), 0);
  }
  return true;
}

// JUBL's run in the board's directory, in a child process, since reading the
// settings may change its user: the exit status and the causes.
std::string boardRun(const std::vector<std::string>& packs) {
  return inChild([&packs] {
    std::ostringstream said;
    if (chdir("board") == 0) {
      Console console;
      const FixedClock clock("06-01-2026", "06:30:00");
      const int status = runGenerator(console, systemFiles(), clock, said, Calendar::Rules, packs);
      said << "exit " << status;
    }
    return said.str();
  });
}

// The settings, a pack, a font and a drawn file are read by one rule.
TEST(TrustedFiles, EveryFileThatAimsTheRunIsReadOnlyWhenNoOneElseCouldHaveMadeIt) {
  for (const Role& role : roles()) {
    for (const TrustCase& c : trustCases) {
      // Root takes on the user of another user's settings (the settings tests).
      if (role.name == "settings" && c.fileOfNobody) continue;
      SCOPED_TRACE(role.name + ", " + c.name);
      const ScratchDirectory scratch;
      if (!boardAsGiven(role, c)) continue;
      const std::string said = boardRun(role.packs);
      if (c.why.empty()) {
        EXPECT_EQ(said, "exit 0");
      } else {
        EXPECT_TRUE(said.starts_with("JUBL: ")) << said;
        EXPECT_TRUE(said.ends_with(fs::path(role.file).filename().string() + ": " + c.why + "\nexit 1")) << said;
      }
    }
  }
}

}  // namespace
}  // namespace jubilaire
