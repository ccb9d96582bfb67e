#include "pack_bulletin.h"

#include "built_in_styles.h"
#include "bulletin_description.h"
#include "bulletin_layout.h"
#include "pack_art_checks.h"
#include "pack_rip.h"
#include "rendered_bulletin.h"
#include "utf8_cells.h"

#include <algorithm>
#include <array>
#include <map>

namespace jubilaire {

namespace {

int width(std::string_view utf8) { return static_cast<int>(cellCount(utf8)); }

// The letter in its other case, for the letters of Latin-1 that have one (a
// to z, à to þ but ÷, and their capitals).
Letter otherCaseOf(Letter letter) {
  const char32_t c = letter.code;
  const bool small = (c >= U'a' && c <= U'z') || (c >= 0xE0 && c <= 0xFE && c != 0xF7);
  const bool capital = (c >= U'A' && c <= U'Z') || (c >= 0xC0 && c <= 0xDE && c != 0xD7);
  if (small) return Letter(static_cast<char32_t>(c - 0x20));
  if (capital) return Letter(static_cast<char32_t>(c + 0x20));
  return letter;
}

// The words as the style draws them: a letter it lacks in its other case;
// throws naming the letter as written when it lacks both.
std::string drawnWords(const LetterStyle& style, std::string_view words) {
  std::string out;
  for (const Letter c : lettersOf(words)) {
    if (c == Letter(' ') || style.glyphs.contains(c)) {
      out += utf8Text(c);
    } else if (style.glyphs.contains(otherCaseOf(c))) {
      out += utf8Text(otherCaseOf(c));
    } else {
      throw ArtError("the " + styleLabel(style) + " has no '" + utf8Text(c) + "'");
    }
  }
  return out;
}

// The outline's cells beside the art, on each side: a blank and the edge.
constexpr int outlineMargin = 2;

bool outlined(const PackArt& art) { return art.outlineColour >= 0; }

struct ChosenArt {
  const LetterStyle* style;
  std::string words;
  int width;
};

ChosenArt drawn(const LetterStyle& style, std::string_view words, int widest) {
  const std::string shown = drawnWords(style, words);
  if (static_cast<int>(style.rowCount) > mostRipArtRows()) {
    throw ArtError("the " + styleLabel(style) + " is " + std::to_string(style.rowCount) + " rows tall; at most " +
                   std::to_string(mostRipArtRows()) + " fit the RIP screen");
  }
  const std::vector<std::string> rows = artRows(style, shown, style.wordGap);
  // The built-in styles' cells are code page 437 by their tables; a font's are checked.
  if (std::ranges::find(builtInStyles(), &style) == builtInStyles().end()) checkCells(style, shown, rows);
  const int artWidth = rows.empty() ? 0 : width(rows.front());
  if (artWidth > widest) {
    throw ArtError("the art \"" + std::string(words) + "\" is " + std::to_string(artWidth) + " columns wide in the " +
                   styleLabel(style) + "; at most " + std::to_string(widest) + " fit");
  }
  return {&style, shown, artWidth};
}

// "auto": the first built-in style that draws the words within the screen;
// when none does, the cause the last one gives.
ChosenArt chosenArt(const PackArt& art) {
  const int widest = packLastColumn - (outlined(art) ? 2 * outlineMargin : 0);
  if (art.style != nullptr) return drawn(*art.style, art.words, widest);
  for (const LetterStyle* style : builtInStyles()) {
    try {
      return drawn(*style, art.words, widest);
    } catch (const ArtError&) {
      if (style == builtInStyles().back()) throw;
    }
  }
  throw ArtError("no style draws the art");
}

// One row's colours per art row: the given row colours (the last one again
// for rows beyond them), else the letter colours in turn on every row, else white.
std::vector<std::vector<int>> artColours(const PackArt& art, std::size_t rowCount) {
  std::vector<std::vector<int>> colours;
  for (std::size_t row = 0; row < rowCount; ++row) {
    if (!art.rowColours.empty()) {
      colours.push_back({art.rowColours[std::min(row, art.rowColours.size() - 1)]});
    } else if (!art.letterColours.empty()) {
      colours.push_back(art.letterColours);
    } else {
      colours.push_back({white});
    }
  }
  return colours;
}

int centredColumn(int cells) { return 1 + (packLastColumn - cells) / 2; }

// The art's first column: centred, but a right-to-left font's art ends at the
// last column, inside its outline, as figlet sets it against the right edge.
int artColumn(const PackArt& art, const ChosenArt& chosen) {
  if (!chosen.style->figlet || !chosen.style->figlet->rightToLeft) return centredColumn(chosen.width);
  return packLastColumn - (outlined(art) ? outlineMargin : 0) - chosen.width + 1;
}

Art artOf(const PackArt& art, const ChosenArt& chosen, int row) {
  return {.style = chosen.style,
          .words = chosen.words,
          .wordGap = chosen.style->wordGap,
          .row = row,
          .column = artColumn(art, chosen),
          .colours = artColours(art, chosen.style->rowCount)};
}

// Half blocks above and below the art turning down and up at both ends, and
// full blocks on both sides, one blank from the letters, in both text formats.
void addOutline(BulletinDescription& description, const Art& art, int artWidth, int rowCount, int colour) {
  const int left = art.column - outlineMargin;
  const int right = art.column + artWidth + outlineMargin - 1;
  const auto edge = [colour](int row, int column, std::string text) {
    return Piece{row, column, std::move(text), colour, black, Shown::Both};
  };
  const auto span = static_cast<std::size_t>(right - left - 1);
  description.pieces.push_back(edge(art.row - 1, left, "▄" + repeated("▀", span) + "▄"));
  for (int row = art.row; row < art.row + rowCount; ++row) {
    description.pieces.push_back(edge(row, left, "█"));
    description.pieces.push_back(edge(row, right, "█"));
  }
  description.pieces.push_back(edge(art.row + rowCount, left, "▀" + repeated("▄", span) + "▀"));
}

// The headline on the first row, the art under it (in its outline), and after
// one empty row the text lines, each centred.
BulletinDescription packDescription(const PackArt& art, const ChosenArt& chosen) {
  BulletinDescription description{.name = art.name, .layout = Layout::RowPerLine, .pieces = {}, .art = {}};
  int row = 1;
  if (!art.headline.empty()) {
    description.pieces.push_back({row++, centredColumn(width(art.headline)), art.headline, art.headlineColour});
  }
  const int rowCount = static_cast<int>(chosen.style->rowCount);
  if (outlined(art)) {
    description.art.push_back(artOf(art, chosen, row + 1));
    addOutline(description, description.art.back(), chosen.width, rowCount, art.outlineColour);
    row += rowCount + 3;
  } else {
    description.art.push_back(artOf(art, chosen, row));
    row += rowCount + 1;
  }
  for (const std::string& line : art.textLines) {
    if (!line.empty()) description.pieces.push_back({row, centredColumn(width(line)), line, art.textColour});
    ++row;
  }
  return description;
}

// Whether the letters drawn are all blocks, shades and blanks.
bool drawnInBlocks(const ChosenArt& chosen) {
  return std::ranges::all_of(artRows(*chosen.style, chosen.words, chosen.style->wordGap), [](const std::string& row) {
    return std::ranges::all_of(textCells(row), [](const std::string& cell) { return drawnAsBars(cell); });
  });
}

// The art's cells as the ANSI screen shows them, every row as wide as the art.
std::vector<std::vector<ArtCell>> artCells(const PackArt& art, const ChosenArt& chosen) {
  const BulletinDescription artOnly{
      .name = art.name, .layout = Layout::RowPerLine, .pieces = {}, .art = {artOf(art, chosen, 1)}};
  const int left = artColumn(art, chosen);
  std::vector<std::vector<ArtCell>> cells(chosen.style->rowCount,
                                          std::vector<ArtCell>(static_cast<std::size_t>(chosen.width), {" ", 0, 0}));
  for (const LaidRow& row : laidOutRows(artOnly, TextFormat::Ansi)) {
    for (const PlacedPiece& placed : row.pieces) {
      int column = placed.piece.column - left;
      for (const std::string& cell : textCells(placed.piece.text)) {
        cells[static_cast<std::size_t>(row.row - 1)][static_cast<std::size_t>(column++)] = {cell, placed.piece.colour,
                                                                                            placed.piece.background};
      }
    }
  }
  return cells;
}

// The words for a stroke font: an accented capital that code page 437 lacks
// as its letter without the accent.
std::string strokeWords(std::string_view words) {
  static const std::map<char32_t, char> unaccented{{U'À', 'A'}, {U'Â', 'A'}, {U'È', 'E'}, {U'Ê', 'E'}, {U'Ë', 'E'},
                                                   {U'Î', 'I'}, {U'Ï', 'I'}, {U'Ô', 'O'}, {U'Ù', 'U'}, {U'Û', 'U'}};
  std::string out;
  for (const Letter c : lettersOf(words)) {
    const auto plain = unaccented.find(c.code);
    out += plain == unaccented.end() ? utf8Text(c) : std::string(1, plain->second);
  }
  checkText("RIP title", out);
  return out;
}

std::vector<std::string> ripLinesOf(const PackArt& art, const ChosenArt& chosen) {
  const std::vector<std::vector<int>> colours = artColours(art, 1);
  PackRipContent content{.headline = art.headline,
                         .art = {},
                         .words = art.words,
                         .headlineColour = art.headlineColour,
                         .titleColour = colours.front().front(),
                         .textColour = art.textColour,
                         .textLines = art.textLines};
  if (drawnInBlocks(chosen)) {
    content.art = artCells(art, chosen);
  } else {
    content.words = strokeWords(art.words);
  }
  return packRipLines(content);
}

}  // namespace

void checkPackArt(const PackArt& art) {
  checkTexts(art);
  const ChosenArt chosen = chosenArt(art);
  if (!drawnInBlocks(chosen)) strokeWords(art.words);
}

HolidayBulletin packBulletin(const PackArt& art) {
  checkTexts(art);
  const ChosenArt chosen = chosenArt(art);
  HolidayBulletin bulletin = renderedBulletin(packDescription(art, chosen));
  bulletin.ripLines = ripLinesOf(art, chosen);
  return bulletin;
}

}  // namespace jubilaire
