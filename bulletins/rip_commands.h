#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace jubilaire {

// The longest RIP line a pack bulletin writes, in bytes.
inline constexpr std::size_t ripLineLimit = 80;

// A number as a RIPscrip MegaNum of `digits` base-36 characters.
std::string megaNum(int value, int digits = 2);

// The RIP command that draws a text at (x, y) in the current font: every text a
// RIP file shows is written by it, with the bytes that RIPscrip reads as command
// syntax ("|", "\\" and "!") escaped by a backslash.
std::string ripTextCommand(int x, int y, std::string_view cp437);

// Commands (each starting with "|") as RIP lines of at most `ripLineLimit`
// bytes: each line starts with "!" and whole commands, and a command too long
// for a line of its own runs on over continuation backslashes.
std::vector<std::string> ripLines(const std::vector<std::string>& commands);

}  // namespace jubilaire
