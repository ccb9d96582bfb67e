#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace jubilaire {

// The four lines of "JUBLDT.DAT". An empty path means that format is not made.
struct Settings {
  std::string ansiFile;
  std::string asciiFile;
  std::string ripFile;
  std::string clearScreen;
  friend bool operator==(const Settings&, const Settings&) = default;
};

inline constexpr std::string_view settingsFileName = "JUBLDT.DAT";

// The settings in a file's bytes; nullopt when the file ends inside a group of
// four lines. Later complete groups replace earlier ones.
std::optional<Settings> readSettings(std::string_view fileBytes);

// Why readSettings found no settings in these bytes, as "3 lines; settings are
// groups of four lines ending in CR LF", with a word on line ends of LF alone.
std::string settingsFault(std::string_view fileBytes);

// The file's bytes for these settings: four lines, each ended by CR LF.
std::string settingsFileText(const Settings& settings);

// Replaces "JUBLDT.DAT" in the working directory; throws FileError.
void writeSettings(const Settings& settings);

// "Y" or "y": the ANSI and RIP bulletins begin by clearing the caller's screen.
bool clearsScreen(const Settings& settings);

}  // namespace jubilaire
