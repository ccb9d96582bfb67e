/*
 * Decides which file a name written in a pack may stand for, working on the text of the names
 * without touching the disk. packFileNameFault comes first and gives the reason for refusing a
 * name; packFilePaths then lists the places to look, and packFileDirectory tells which directory a
 * path from that list must lie in. missingFontCause words the error when none of them has the
 * font.
 */
#include "pack_files.h"

#include <algorithm>
#include <optional>

#include "dos_path.h"

namespace jubilaire {

std::string_view systemFigletFonts() { return JUBILAIRE_FIGLET_FONTS; }

namespace {

constexpr std::string_view ownFiles = "; a pack names only files in its own directory";
constexpr std::string_view fontExtensions[] = {".flf", ".tlf"};

bool isSeparator(char c) { return c == '/' || c == '\\'; }

// Windows drops a name's trailing dots and spaces, so "..." or ".. " goes up as
// ".." does.
bool goesUp(std::string_view name) {
  return name != "." && std::ranges::all_of(name, [](char c) { return c == '.' || c == ' '; });
}

// The names along the path, "." and inner ".." taken out; nullopt for one
// that leaves its first directory.
std::optional<std::vector<std::string>> namesWithin(std::string_view name) {
  std::vector<std::string> names;
  std::string current;
  // Runs one step past the end, so that the last name is closed as if a separator followed it:
  // "a/../b" puts in "a", takes it out again and leaves {"b"}.
  for (size_t at = 0; at <= name.size(); ++at) {
    if (at < name.size() && !isSeparator(name[at])) {
      current += name[at];
      continue;
    }
    if (goesUp(current)) {
      // With no name left to take out, the path would climb above its start: "a/../../b" fails
      // here at its second "..".
      if (names.empty()) return std::nullopt;
      names.pop_back();
    } else if (!current.empty() && current != ".") {
      names.push_back(current);
    }
    current.clear();
  }
  return names;
}

std::string quoted(std::string_view name) {
  std::string text(1, '\'');
  text += name;
  return text + '\'';
}

// Keeps the final separator, so that a name can be appended directly; a bare "pack.toml" gives "".
std::string directoryOf(std::string_view path) {
  const size_t slash = path.find_last_of("/\\");
  return slash == std::string_view::npos ? "" : std::string(path.substr(0, slash + 1));
}

// Writes "/" between the names, whichever separator the pack used.
std::string joined(const std::vector<std::string>& names) {
  std::string path;
  for (const std::string& name : names) path += (path.empty() ? "" : "/") + name;
  return path;
}

bool hasExtension(std::string_view name) {
  const size_t dot = name.rfind('.');
  return dot != std::string_view::npos && dot > 0;
}

// Whether a font of that name may be the system's.
bool maybeSystemFont(std::string_view name) {
  // A name that leaves the directory counts as zero names here, so it does not qualify.
  return namesWithin(name).value_or(std::vector<std::string>{}).size() == 1 && !systemFigletFonts().empty();
}

}  // namespace

// The first fault that fits gives the answer. The test for an empty name must stay first, since
// front() needs a character.
std::string packFileNameFault(std::string_view name) {
  if (name.empty()) return "an empty file name" + std::string(ownFiles);
  if (isSeparator(name.front())) return quoted(name) + " is an absolute name" + std::string(ownFiles);
  // A colon counts anywhere in the name: "C:big.flf" has no leading separator, yet it does not
  // start from the pack's directory.
  if (name.find(':') != std::string_view::npos) return quoted(name) + " names a drive" + std::string(ownFiles);
  const std::optional<std::vector<std::string>> names = namesWithin(name);
  if (!names) return quoted(name) + " leaves the pack's directory" + std::string(ownFiles);
  // "a/.." stays inside but has nothing left to open.
  if (names->empty()) return quoted(name) + " names the pack's directory, not a file";
  if (namesADosDevice(name)) return quoted(name) + " is " + std::string(dosDeviceCause);
  return "";
}

// The order is the order of preference: for the font "big" of "packs/a.toml" it gives
// "packs/big.flf", "packs/big.tlf" and then the same two names in the system's fonts, so a pack's
// own font wins.
std::vector<std::string> packFilePaths(std::string_view packPath, std::string_view name, bool font) {
  const std::string within = joined(namesWithin(name).value_or(std::vector<std::string>{}));
  std::vector<std::string> directories{directoryOf(packPath)};
  if (font && maybeSystemFont(name)) directories.push_back(std::string(systemFigletFonts()) + "/");
  std::vector<std::string> paths;
  for (const std::string& directory : directories) {
    if (!font || hasExtension(within)) {
      paths.push_back(directory + within);
      continue;
    }
    for (const std::string_view extension : fontExtensions)
      paths.push_back(directory + within + std::string(extension));
  }
  return paths;
}

std::string packFileDirectory(std::string_view packPath, std::string_view path) {
  const std::string system = std::string(systemFigletFonts()) + "/";
  // Where the system has no fonts, `system` is just "/", and without the size test every path from
  // the root would match it.
  if (system.size() > 1 && path.starts_with(system)) return std::string(systemFigletFonts());
  std::string directory = directoryOf(packPath);
  // A root keeps its separator: "/" and "C:/" stay whole, while "packs/" becomes "packs".
  if (directory.size() > 1 && directory[directory.size() - 2] != ':') directory.pop_back();
  return directory.empty() ? "." : directory;
}

std::string missingFontCause(std::string_view name) {
  const std::string font = "font '" + std::string(name) + "' is ";
  // The same test as in packFilePaths, so the message names the system's fonts only when they were
  // among the places listed.
  if (!maybeSystemFont(name)) return font + "not in the pack's directory";
  return font + "neither in the pack's directory nor in " + std::string(systemFigletFonts());
}

}  // namespace jubilaire
