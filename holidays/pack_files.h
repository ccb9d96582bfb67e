#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace jubilaire {

// Where the system installs FIGlet and toilet fonts, as the build found it;
// empty where it has none.
std::string_view systemFigletFonts();

// Why a name that a pack gives for a file of its own (a drawn bulletin, a font)
// names none in the pack's directory or beneath it: an absolute name, a drive,
// a ".." that leaves the directory, a DOS device; empty when it names one.
std::string packFileNameFault(std::string_view name);

// The paths where a file of the pack at `packPath` is looked for, in turn: in
// the pack's directory with its "." and inner ".." taken out. A font's bare
// name (one without a directory) is looked for in the system's FIGlet fonts
// too, as `figlet -f` does, with ".flf" and then ".tlf" added when it has no
// extension. The name must be free of packFileNameFault's faults.
std::vector<std::string> packFilePaths(std::string_view packPath, std::string_view name, bool font);

// The directory that a path packFilePaths gave must lie in: the pack's, or the
// system's fonts.
std::string packFileDirectory(std::string_view packPath, std::string_view path);

// The cause for a font that is in none of the places packFilePaths gives.
std::string missingFontCause(std::string_view name);

}  // namespace jubilaire
