#include "figlet_font.h"

#include "art_error.h"
#include "cp437.h"
#include "utf8_cells.h"
#include "zipped_font.h"

#include <algorithm>
#include <charconv>
#include <map>
#include <optional>

namespace jubilaire {

// Heavy and rounded lines as light ones, quadrants as the half or whole blocks
// they come nearest to.
const std::map<std::string, std::string, std::less<>>& cp437Substitutes() {
  static const std::map<std::string, std::string, std::less<>> nearest{
      {"━", "─"}, {"┃", "│"}, {"┏", "┌"}, {"┓", "┐"}, {"┗", "└"}, {"┛", "┘"}, {"┣", "├"}, {"┫", "┤"},
      {"┳", "┬"}, {"┻", "┴"}, {"╋", "┼"}, {"╭", "┌"}, {"╮", "┐"}, {"╰", "└"}, {"╯", "┘"}, {"╸", "─"},
      {"╺", "─"}, {"╹", "│"}, {"╻", "│"}, {"▘", "▀"}, {"▝", "▀"}, {"▖", "▄"}, {"▗", "▄"}, {"▛", "█"},
      {"▜", "█"}, {"▙", "█"}, {"▟", "█"}, {"▚", "▒"}, {"▞", "▒"}, {"▔", "▀"}, {"▁", "▄"},
  };
  return nearest;
}

namespace {

// The characters of a font required in this order: printable ASCII, then the
// seven German ones.
std::vector<char32_t> requiredCodes() {
  std::vector<char32_t> codes;
  for (char32_t c = 32; c <= 126; ++c) codes.push_back(c);
  for (const char32_t c : {196, 214, 220, 228, 246, 252, 223}) codes.push_back(c);
  return codes;
}

class FontLines {
 public:
  explicit FontLines(std::string_view bytes) : bytes_(bytes) {}
  bool atEnd() const { return next_ >= bytes_.size(); }
  std::optional<std::string_view> next() {
    if (atEnd()) return std::nullopt;
    const std::size_t end = std::min(bytes_.find('\n', next_), bytes_.size());
    std::string_view line = bytes_.substr(next_, end - next_);
    next_ = end + 1;
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    return line;
  }

 private:
  std::string_view bytes_;
  std::size_t next_ = 0;
};

struct Header {
  bool utf8;
  bool rightToLeft;
  std::string hardblank;
  int height;
  int commentLines;
  HorizontalLayout mode;
  unsigned smushRules;
};

// Full_Layout when the header has it (64 fitting, 128 smushing, the rules in
// its low bits), else Old_Layout (-1 full width, 0 fitting, rules: smushing).
void setLayout(Header& header, int oldLayout, std::optional<int> fullLayout) {
  constexpr unsigned ruleBits = 63;
  if (fullLayout) {
    const auto bits = static_cast<unsigned>(*fullLayout);
    header.smushRules = bits & ruleBits;
    header.mode = (bits & 128) != 0  ? HorizontalLayout::Smushing
                  : (bits & 64) != 0 ? HorizontalLayout::Fitting
                                     : HorizontalLayout::FullWidth;
  } else {
    header.smushRules = oldLayout > 0 ? static_cast<unsigned>(oldLayout) & ruleBits : 0;
    header.mode = oldLayout < 0    ? HorizontalLayout::FullWidth
                  : oldLayout == 0 ? HorizontalLayout::Fitting
                                   : HorizontalLayout::Smushing;
  }
}

[[noreturn]] void malformed(const std::string& what) { throw ArtError("the FIGlet font " + what); }

// "flf2a" or "tlf2a", the hard blank, then height, baseline, longest line,
// old layout and the number of comment lines; then perhaps the print
// direction and the full layout.
Header headerOf(std::string_view line) {
  if (!line.starts_with("flf2a") && !line.starts_with("tlf2a")) {
    throw ArtError("the file is not a FIGlet font: it does not start with flf2a or tlf2a");
  }
  if (line.size() < 6) malformed("header has no hard blank");
  Header header{line.starts_with("tlf2a"), false, {}, 0, 0, HorizontalLayout::FullWidth, 0};
  const std::size_t blankEnd = header.utf8 ? cellEnd(line, 5) : 6;
  header.hardblank =
      header.utf8 ? std::string(line.substr(5, blankEnd - 5)) : encodeUtf8(static_cast<unsigned char>(line[5]));
  std::vector<int> numbers;
  const char* at = line.data() + blankEnd;
  const char* end = line.data() + line.size();
  while (numbers.size() < 7) {
    while (at < end && *at == ' ') ++at;
    int value = 0;
    const auto [next, error] = std::from_chars(at, end, value);
    if (error != std::errc()) break;
    numbers.push_back(value);
    at = next;
  }
  if (numbers.size() < 5) malformed("header lacks its height, baseline, length, layout and comment count");
  header.height = numbers[0];
  header.commentLines = numbers[4];
  header.rightToLeft = numbers.size() >= 6 && numbers[5] == 1;
  setLayout(header, numbers[3], numbers.size() == 7 ? std::optional(numbers[6]) : std::nullopt);
  if (header.height < 1) malformed("header gives a height below 1");
  if (header.commentLines < 0) malformed("header gives a negative number of comment lines");
  return header;
}

// One sub-character as a cell: a .flf byte as the Latin-1 character it stands
// for, anything code page 437 lacks as its nearest there when it has one; the
// hard blank stays itself until the letters are laid out.
std::string cellOf(const std::string& character, const Header& header) {
  if (character == header.hardblank) return character;
  const auto nearest = cp437Substitutes().find(character);
  return nearest == cp437Substitutes().end() ? character : nearest->second;
}

std::vector<std::string> subCharacters(std::string_view line, const Header& header) {
  std::vector<std::string> characters;
  if (header.utf8) return textCells(line);
  for (const char byte : line) characters.push_back(encodeUtf8(static_cast<unsigned char>(byte)));
  return characters;
}

// A glyph's rows, the endmarks (the last character of each row, repeated at
// its end) taken off and every row made as wide as the widest.
using Glyph = std::vector<std::vector<std::string>>;

std::optional<Glyph> readGlyph(FontLines& lines, const Header& header) {
  std::vector<std::vector<std::string>> rows;
  std::size_t width = 0;
  for (int row = 0; row < header.height; ++row) {
    const auto line = lines.next();
    if (!line) return std::nullopt;
    std::string_view text = *line;
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
    std::vector<std::string> cells = subCharacters(text, header);
    if (!cells.empty()) {
      const std::string endmark = cells.back();
      while (!cells.empty() && cells.back() == endmark) cells.pop_back();
    }
    width = std::max(width, cells.size());
    rows.push_back(std::move(cells));
  }
  for (auto& cells : rows) {
    cells.resize(width, " ");
    for (std::string& cell : cells) cell = cellOf(cell, header);
  }
  return rows;
}

// A code tag: decimal, 0x hexadecimal or 0 octal, perhaps negative (which
// names no character), then a comment.
std::optional<long> codeOf(std::string_view line) {
  const bool negative = line.starts_with('-');
  if (negative) line.remove_prefix(1);
  int base = 10;
  if (line.starts_with("0x") || line.starts_with("0X")) {
    base = 16;
    line.remove_prefix(2);
  } else if (line.starts_with('0') && line.size() > 1) {
    base = 8;
  }
  long code = 0;
  const auto [end, error] = std::from_chars(line.data(), line.data() + line.size(), code, base);
  if (error != std::errc()) return std::nullopt;
  return negative ? -code : code;
}

// The glyph as drawn (hard blanks as blanks) and as laid out.
void addGlyph(LetterStyle& style, char32_t code, const Glyph& glyph) {
  style.figlet->glyphs[Letter(code)] = glyph;
  if (code == U' ') {
    style.wordGap = static_cast<int>(glyph.front().size());
  } else if (!glyph.front().empty()) {
    std::vector<std::string>& drawn = style.glyphs[Letter(code)];
    drawn.clear();
    for (const auto& cells : glyph) {
      std::string text;
      for (const std::string& cell : cells) text += cell == style.figlet->hardblank ? " " : cell;
      drawn.push_back(text);
    }
  }
}

[[noreturn]] void truncated(char32_t code) {
  malformed("is cut short in the character of code " + std::to_string(code));
}

LetterStyle fontStyle(std::string_view bytes) {
  FontLines lines(bytes);
  const auto first = lines.next();
  const Header header = headerOf(first.value_or(""));
  LetterStyle style{.rowCount = static_cast<std::size_t>(header.height), .glyphs = {}, .letterGap = 0};
  style.figlet = FigletLayout{.mode = header.mode,
                              .smushRules = header.smushRules,
                              .hardblank = header.hardblank,
                              .rightToLeft = header.rightToLeft};
  for (int comment = 0; comment < header.commentLines; ++comment) {
    if (!lines.next()) malformed("is cut short in its comment lines");
  }
  for (const char32_t code : requiredCodes()) {
    // Fonts that end after the printable ASCII ones are common and usable.
    if (code > 126 && lines.atEnd()) return style;
    const auto glyph = readGlyph(lines, header);
    if (!glyph) truncated(code);
    addGlyph(style, code, *glyph);
  }
  while (const auto tag = lines.next()) {
    if (tag->find_first_not_of(' ') == std::string_view::npos) continue;
    const auto code = codeOf(*tag);
    if (!code) break;
    const auto glyph = readGlyph(lines, header);
    if (!glyph) truncated(static_cast<char32_t>(std::max(*code, 0L)));
    if (*code > 0 && *code < 0x110000) addGlyph(style, static_cast<char32_t>(*code), *glyph);
  }
  return style;
}

}  // namespace

// A zipped font is inflated once: what it holds must be a font itself.
LetterStyle figletStyle(std::string_view bytes) {
  return bytes.starts_with("PK\x03\x04") ? fontStyle(unzippedFont(bytes)) : fontStyle(bytes);
}

}  // namespace jubilaire
