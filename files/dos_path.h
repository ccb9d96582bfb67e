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

}  // namespace jubilaire
