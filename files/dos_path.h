#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace jubilaire {

// A DOS path taken apart: where it starts and the names along it. A drive
// letter says nothing on Linux and is dropped.
struct DosPath {
  bool fromRoot = false;
  std::vector<std::string> names;
  friend bool operator==(const DosPath&, const DosPath&) = default;
};

// "\" and "/" both separate names; "X:\..." and "\..." start at the root, "X:NAME"
// and "NAME" in the working directory. nullopt for a path holding a NUL byte,
// which no file name can.
std::optional<DosPath> splitDosPath(std::string_view path);

// Whether the path's file name is one of the devices that DOS and Windows find
// in every directory (CON, PRN, AUX, NUL, COM1-COM9, LPT1-LPT9, and COM and LPT
// with a superscript 1, 2 or 3, in the ANSI code page or UTF-8) in any case and
// with any extension: a bulletin written there would go to the printer or the
// modem. Refused on Linux too, so that settings that work there cannot do so.
bool namesADosDevice(std::string_view path);

inline constexpr std::string_view dosDeviceCause = "a DOS device name, not a file";

// Throws FileError, naming the path, for one that names a DOS device.
void refuseDosDevice(std::string_view dosPath);

}  // namespace jubilaire
