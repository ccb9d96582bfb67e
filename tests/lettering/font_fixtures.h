#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace jubilaire {

// Small font files made by the tests.

// A FIGlet font two rows high: every required character drawn as its own
// letter twice, a blank three wide, A with a hard blank, B ended by a double
// endmark of another character, then É by its code tag.
std::string figletFont(std::string_view magic = "flf2a");

// A toilet font one row high in UTF-8, drawn with blocks and a heavy line.
std::string toiletFont();

// A TheDraw character: its code, its bytes after width and height.
struct TdfCharacter {
  char code;
  std::string bytes;
  int width;
  int height;
};

// A TheDraw font file holding the given fonts, each a type (0 outline, 1
// block, 2 colour) and its characters.
std::string theDrawFont(const std::vector<std::pair<int, std::vector<TdfCharacter>>>& fonts);

// A two-row font whose header ends in `layout` (Old_Layout, perhaps then the
// comment count, print direction and Full_Layout), drawing L and R as given and
// every other character as a blank column of hard blanks.
std::string layoutFont(const std::string& layout, const std::vector<std::string>& left,
                       const std::vector<std::string>& right);

}  // namespace jubilaire
