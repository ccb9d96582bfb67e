#pragma once

#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace jubilaire {

struct TextPlace {
  int line;
  int column;
};

// A pack's TOML with every character beyond ASCII written as an escape in a
// quoted text, so that toml++ 3.3, which reaches undefined behaviour on some of
// them, sees none; comments are left out but for their "#", and a byte order
// mark. Literal texts become basic ones. `originalColumns` takes a place in
// `toml` back to the pack's own.
struct AsciiToml {
  std::string toml;
  std::vector<std::vector<int>> originalColumns;  // per line; empty where nothing moved
  TextPlace originalPlace(TextPlace place) const;
};

// Why the pack cannot be made ASCII, and where: a character beyond ASCII outside
// quoted texts and comments (TOML allows none there), or bytes that are not UTF-8.
struct AsciiTomlFault {
  TextPlace place;
  std::string what;
};

std::variant<AsciiToml, AsciiTomlFault> asciiToml(std::string_view pack);

}  // namespace jubilaire
