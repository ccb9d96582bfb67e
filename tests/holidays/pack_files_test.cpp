/*
 * Names written in a holiday pack are resolved here and held against the exact cause or content
 * they should give. The first test hands the pack text and a reader over an in-memory map to
 * readHolidayPack, so a refused name and a file that is merely absent give different messages. The
 * second writes a pack and two fake fonts to a scratch directory and loads them with
 * loadHolidayPacks, since a font may also come from the system.
 */
#include "pack_files.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <map>
#include <string>

#include "file_error.h"
#include "holiday_pack.h"
#include "scratch_files.h"

namespace jubilaire {
namespace {

namespace fs = std::filesystem;

const std::string goodDay = "[[holiday]]\nkey = \"good-day\"\nname = \"Good Day\"\ndate = \"06-01\"\n";

// Doubles backslashes so that TOML reads the name back unchanged: ..\p.toml is written as
// "..\\p.toml". A double quote is not escaped, so a name must not hold one.
std::string inQuotes(std::string_view text) {
  std::string quoted = "\"";
  for (const char c : text) quoted += c == '\\' ? std::string("\\\\") : std::string(1, c);
  return quoted + "\"";
}

// The pack's own files, as if they stood in its directory and beneath it.
std::string readOwn(std::string_view path) {
  // The keys carry the pack's directory, so a file is found when its name has been joined to
  // "packs". std::less<> lets find take the string_view without making a string.
  static const std::map<std::string, std::string, std::less<>> own = {{"packs/own.asc", "Our own\r\n"},
                                                                      {"packs/art/own.asc", "Our own, beneath\r\n"}};
  const auto found = own.find(path);
  if (found == own.end()) throw fileError(path, ENOENT);
  return found->second;
}

// What a pack's `files` and `font` make of a name: the file read, or the cause
// after the pack's place and entry.
struct NameCase {
  std::string name;
  std::string outcome;
};

// Must stay above nameCases, which joins it into its causes while the file's globals are
// initialised in order.
const std::string ownFiles = "; a pack names only files in its own directory";

// The path is judged by its parts, with either slash: art/../../p.toml goes down one directory and
// up two, so it ends above the pack. A colon counts as a drive wherever it stands, and a device
// name is refused beneath a directory, in either case and with an extension.
const NameCase nameCases[] = {
    {"own.asc", "Our own\r\n"},
    {"art/own.asc", "Our own, beneath\r\n"},
    {"art\\own.asc", "Our own, beneath\r\n"},
    {"./art/../own.asc", "Our own\r\n"},
    {"/etc/shadow", "'/etc/shadow' is an absolute name" + ownFiles},
    {"\\etc\\shadow", "'\\etc\\shadow' is an absolute name" + ownFiles},
    {"\\\\server\\share\\x", "'\\\\server\\share\\x' is an absolute name" + ownFiles},
    {"C:\\etc\\shadow", "'C:\\etc\\shadow' names a drive" + ownFiles},
    {"c:shadow", "'c:shadow' names a drive" + ownFiles},
    {"own.asc:stream", "'own.asc:stream' names a drive" + ownFiles},
    {"../../../../../etc/shadow", "'../../../../../etc/shadow' leaves the pack's directory" + ownFiles},
    {"art/../../p.toml", "'art/../../p.toml' leaves the pack's directory" + ownFiles},
    {"..\\p.toml", "'..\\p.toml' leaves the pack's directory" + ownFiles},
    {".../p.toml", "'.../p.toml' leaves the pack's directory" + ownFiles},
    {"art/..", "'art/..' names the pack's directory, not a file"},
    {"", "an empty file name" + ownFiles},
    {"CON", "'CON' is a DOS device name, not a file"},
    {"art/nul.asc", "'art/nul.asc' is a DOS device name, not a file"},
    {"Com1.asc", "'Com1.asc' is a DOS device name, not a file"},
    {"LPT\xC2\xB9.asc", "'LPT\xC2\xB9.asc' is a DOS device name, not a file"},
    {"missing.asc", "packs/missing.asc: No such file or directory"},
};

TEST(PackFiles, ADrawnFileIsOneOfThePacksOwn) {
  for (const NameCase& c : nameCases) {
    SCOPED_TRACE(c.name);
    const std::string pack = goodDay + "files = { ascii = " + inQuotes(c.name) + " }\n";
    try {
      const HolidayPacks packs = readHolidayPack(pack, "packs/p.toml", readOwn);
      EXPECT_EQ(packs.holidays.front().bulletin(2026).asciiFile, c.outcome);
    } catch (const PackError& error) {
      EXPECT_EQ(error.what(), "packs/p.toml:5:19: holiday 'good-day': " + c.outcome);
    }
  }
}

// A font's bare name is the pack's own font, else the system's, as figlet -f
// finds it; a name with a directory is the pack's alone.
TEST(PackFiles, AFontByItsBareNameIsThePacksOrTheSystems) {
  ScratchFiles scratch;
  fs::create_directory(scratch / "art");
  // Neither file is a readable font, so a cause that starts "font 'art/big': " shows that the file
  // was found and opened, where a failed search would say where it looked.
  putFile(scratch / "art/big.flf", "not a font\n");
  putFile(scratch / "mine.tlf", "not a font either\n");
  const std::string system(systemFigletFonts());
  // Windows has no system fonts.
  const auto systemFont = [&](const std::string& name) {
    // An empty cause stands for a font that loads.
    return system.empty() ? "font '" + name + "' is not in the pack's directory" : "";
  };
  const std::pair<std::string, std::string> cases[] = {
      {"standard", systemFont("standard")},
      {"standard.flf", systemFont("standard.flf")},
      {"future", systemFont("future")},
      {"mine", "font 'mine': "},
      {"art/big", "font 'art/big': "},
      {"art/standard", "font 'art/standard' is not in the pack's directory"},
      {"nowhere", system.empty() ? "font 'nowhere' is not in the pack's directory"
                                 : "font 'nowhere' is neither in the pack's directory nor in " + system},
  };
  for (const auto& [name, cause] : cases) {
    SCOPED_TRACE(name);
    putFile(scratch / "p.toml", goodDay + "words = \"DAY\"\nfont = " + inQuotes(name) + "\n");
    try {
      loadHolidayPacks(scratch.files(), {"p.toml"});
      EXPECT_EQ(cause, "");
    } catch (const PackError& error) {
      // The place and entry before the cause take 32 characters. Just the start is compared, as
      // the font reader's own words may follow: for "font 'mine': " that is 32 + 13 = 45
      // characters.
      EXPECT_EQ(std::string(error.what()).substr(0, 32 + cause.size()), "p.toml:6:8: holiday 'good-day': " + cause);
    }
  }
}

}  // namespace
}  // namespace jubilaire
