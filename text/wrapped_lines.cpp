/*
 * Fills lines greedily, word by word, and starts a new one when the next word does not fit. Empty
 * text still gives one line, holding `first`.
 */
#include "wrapped_lines.h"

#include <algorithm>
#include <utility>

namespace jubilaire {

std::vector<std::string> wrappedLines(std::string_view text, std::size_t width, std::string_view first,
                                      std::string_view later) {
  std::vector<std::string> lines;
  std::string line(first);
  bool bare = true;  // no word on the line yet
  const auto nextLine = [&] {
    lines.push_back(std::exchange(line, std::string(later)));
    bare = true;
  };
  for (std::string_view rest = text; !rest.empty();) {
    const std::size_t end = std::min(rest.find(' '), rest.size());
    std::string_view word = rest.substr(0, end);
    rest.remove_prefix(std::min(end + 1, rest.size()));
    // Each pass places a piece of the word or breaks the line. At width 5 without prefixes,
    // "abcdefg hi" gives "abcde", then "fg hi".
    while (!word.empty()) {
      const std::size_t used = line.size() + (bare ? 0 : 1);
      const std::size_t room = used < width ? width - used : 0;
      // A word that does not fit moves whole to a new line before any cutting.
      if (word.size() > room && !bare) {
        nextLine();
        continue;
      }
      line += (bare ? "" : " ") + std::string(word.substr(0, room));
      bare = false;
      word.remove_prefix(std::min(room, word.size()));
      if (!word.empty()) nextLine();
    }
  }
  lines.push_back(line);
  return lines;
}

}  // namespace jubilaire
