#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "file_system.h"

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

// Replaces "JUBLDT.DAT" in the working directory, writable by its owner alone;
// throws FileError.
void writeSettings(Files& files, const Settings& settings);

// The bytes of "JUBLDT.DAT" in the working directory, under the rule for a file
// that another user could have aimed the run with (file_trust.h). Run as root,
// takes the user id, group id and groups of the owner of the regular file, once
// it is open and before anything else is. Throws FileError.
std::string readSettingsFile(Files& files);

// "Y" or "y": the ANSI and RIP bulletins begin by clearing the caller's screen.
bool clearsScreen(const Settings& settings);

}  // namespace jubilaire
