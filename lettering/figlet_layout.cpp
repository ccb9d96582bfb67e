#include "figlet_layout.h"

#include <algorithm>
#include <cstdint>
#include <map>
#include <optional>

namespace jubilaire {

namespace {

using Cells = std::vector<std::string>;

bool blank(const std::string& cell) { return cell == " "; }

// The hierarchy's classes in order: of two from different classes the later wins.
std::optional<std::size_t> hierarchyClass(const std::string& cell) {
  static const std::string_view classes[] = {"|", "/\\", "[]", "{}", "()", "<>"};
  if (cell.size() != 1) return std::nullopt;
  for (std::size_t i = 0; i < std::size(classes); ++i) {
    if (classes[i].find(cell[0]) != std::string_view::npos) return i;
  }
  return std::nullopt;
}

// Rules that smush given pairs into a sub-character of their own.
struct PairRule {
  SmushRule rule;
  std::map<std::string, std::string, std::less<>> pairs;
};

std::optional<std::string> controlledSmush(const std::string& left, const std::string& right, unsigned rules) {
  const std::string pair = left + right;
  if ((rules & equalCharacter) != 0 && left == right) return left;
  if ((rules & underscore) != 0) {
    static const std::string_view replacing = "|/\\[]{}()<>";
    if (left == "_" && right.size() == 1 && replacing.find(right[0]) != std::string_view::npos) return right;
    if (right == "_" && left.size() == 1 && replacing.find(left[0]) != std::string_view::npos) return left;
  }
  if ((rules & hierarchy) != 0) {
    const auto l = hierarchyClass(left);
    const auto r = hierarchyClass(right);
    if (l && r && *l != *r) return *l > *r ? left : right;
  }
  static const PairRule pairRules[] = {
      {oppositePair, {{"[]", "|"}, {"][", "|"}, {"{}", "|"}, {"}{", "|"}, {"()", "|"}, {")(", "|"}}},
      {bigX, {{"/\\", "|"}, {"\\/", "Y"}, {"><", "X"}}},
  };
  for (const auto& [rule, pairs] : pairRules) {
    const auto smushed = pairs.find(pair);
    if ((rules & rule) != 0 && smushed != pairs.end()) return smushed->second;
  }
  return std::nullopt;
}

class Layouter {
 public:
  Layouter(const FigletLayout& layout, std::size_t rowCount) : layout_(layout), rows_(rowCount), owners_(rowCount) {}

  // Columns of the glyph that would stand left of the art's first column are
  // blank; they are left out.
  void add(const std::vector<Cells>& glyph, int letter) {
    const std::size_t overlap = overlapWith(glyph);
    for (std::size_t row = 0; row < rows_.size(); ++row) {
      Cells& line = rows_[row];
      std::vector<int>& owners = owners_[row];
      const std::size_t cut = overlap > line.size() ? overlap - line.size() : 0;
      for (std::size_t column = cut; column < glyph[row].size(); ++column) {
        const std::string& cell = glyph[row][column];
        const std::size_t at = line.size() + column - overlap;
        if (at >= line.size()) {
          line.push_back(cell);
          owners.push_back(letter);
        } else if (blank(line[at])) {
          line[at] = cell;
          owners[at] = letter;
        } else if (!blank(cell)) {
          const std::string smushed = smush(line[at], cell).value_or(cell);
          if (smushed != line[at]) owners[at] = letter;
          line[at] = smushed;
        }
      }
    }
  }

  LaidOutArt art() const {
    LaidOutArt art{rows_, owners_};
    for (Cells& line : art.cells) {
      std::ranges::replace(line, layout_.hardblank, std::string(" "));
    }
    return art;
  }

 private:
  bool isHardblank(const std::string& cell) const { return cell == layout_.hardblank; }

  // The sub-character two touching ones make, if they smush.
  std::optional<std::string> smush(const std::string& left, const std::string& right) const {
    if (layout_.mode != HorizontalLayout::Smushing) return std::nullopt;
    const unsigned rules = layout_.smushRules;
    if (rules == 0) return isHardblank(right) ? left : right;
    if (isHardblank(left) || isHardblank(right)) {
      if ((rules & hardblankPair) != 0 && isHardblank(left) && isHardblank(right)) return left;
      return std::nullopt;
    }
    return controlledSmush(left, right, rules);
  }

  // How many columns the glyph may move into the art: on each row the blanks
  // between them, one more where the touching sub-characters smush; its marks
  // go no further left than the art's first column.
  std::size_t overlapWith(const std::vector<Cells>& glyph) const {
    if (layout_.mode == HorizontalLayout::FullWidth || rows_.empty()) return 0;
    const std::size_t lineWidth = rows_.front().size();
    std::size_t overlap = glyph.front().size();
    for (std::size_t row = 0; row < rows_.size(); ++row) {
      const Cells& line = rows_[row];
      const auto lastMark = std::find_if_not(line.rbegin(), line.rend(), blank);
      const auto firstMark = std::ranges::find_if_not(glyph[row], blank);
      const auto leading = static_cast<std::size_t>(firstMark - glyph[row].begin());
      std::size_t room = static_cast<std::size_t>(lastMark - line.rbegin()) + leading;
      const bool touching = lastMark != line.rend() && firstMark != glyph[row].end();
      if (touching && smush(*lastMark, *firstMark)) ++room;
      overlap = std::min({overlap, room, lineWidth + leading});
    }
    return overlap;
  }

  const FigletLayout& layout_;
  std::vector<Cells> rows_;
  std::vector<std::vector<int>> owners_;
};

// The columns blank on every row at either end left out: the art is as wide
// as what it shows.
void trimBlankColumns(LaidOutArt& art) {
  std::size_t first = SIZE_MAX;
  std::size_t end = 0;
  for (const Cells& line : art.cells) {
    const auto mark = std::ranges::find_if_not(line, blank);
    if (mark == line.end()) continue;
    first = std::min(first, static_cast<std::size_t>(mark - line.begin()));
    end = std::max(end,
                   static_cast<std::size_t>(std::find_if_not(line.rbegin(), line.rend(), blank).base() - line.begin()));
  }
  first = std::min(first, end);
  const auto keep = [first, end](auto& cells) {
    cells.resize(std::min(cells.size(), end));
    cells.erase(cells.begin(), cells.begin() + static_cast<std::ptrdiff_t>(std::min(first, cells.size())));
  };
  for (std::size_t row = 0; row < art.cells.size(); ++row) {
    keep(art.cells[row]);
    keep(art.letters[row]);
  }
}

}  // namespace

// A right-to-left font's letters are laid out from the last: each then
// stands left of the one before it, the first letter rightmost.
LaidOutArt laidOut(const FigletLayout& layout, std::size_t rowCount, std::string_view text) {
  Layouter layouter(layout, rowCount);
  std::vector<std::pair<Letter, int>> letters;
  int letter = 0;
  for (const Letter c : lettersOf(text)) {
    letters.emplace_back(c, letter);
    if (c != Letter(' ')) ++letter;
  }
  if (layout.rightToLeft) std::ranges::reverse(letters);
  for (const auto& [c, number] : letters) layouter.add(layout.glyphs.at(c), number);
  LaidOutArt art = layouter.art();
  trimBlankColumns(art);
  return art;
}

}  // namespace jubilaire
