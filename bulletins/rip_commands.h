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

// A text as a RIP text command's argument: the bytes that RIPscrip reads as
// command syntax escaped by a backslash.
std::string ripText(std::string_view cp437);

// Commands (each starting with "|") as RIP lines of at most `ripLineLimit`
// bytes: each line starts with "!" and whole commands, and a command too long
// for a line of its own runs on over continuation backslashes.
std::vector<std::string> ripLines(const std::vector<std::string>& commands);

}  // namespace jubilaire
