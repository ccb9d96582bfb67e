/*
 * Turns a bulletin's description into rows of positioned pieces for the plain text or the ANSI
 * screen. laidOutRows gathers the pieces of one format through placedPieces, which adds the free
 * pieces and then breaks the art into pieces one row high. rowPieces then picks out each row,
 * sorts it by column and refuses overlaps, so the pieces may be gathered in any order. Nothing is
 * kept between calls, and a description that cannot be drawn ends in std::invalid_argument through
 * malformed.
 */
#include "bulletin_layout.h"

#include <algorithm>
#include <iterator>
#include <stdexcept>

#include "figlet_layout.h"
#include "utf8_cells.h"

namespace jubilaire {

namespace {

constexpr int screenColumns = 80;

// For a piece meant for one format, the two comparisons must agree: AnsiOnly with Ansi gives false
// == false, so it is shown, while AnsiOnly with Ascii gives false == true.
bool shownIn(Shown shown, TextFormat format) {
  return shown == Shown::Both || (shown == Shown::AsciiOnly) == (format == TextFormat::Ascii);
}

[[noreturn]] void malformed(const BulletinDescription& description, const std::string& problem) {
  throw std::invalid_argument("The " + description.name + " bulletin " + problem);
}

// Counts cells and not bytes, since a box character takes three bytes in UTF-8 but one column.
int width(const std::string& text) { return static_cast<int>(textCells(text).size()); }

// One letter's row `row` as a piece from its first mark to its last, if it has any.
void addLetterRow(const Art& art, std::size_t row, int letter, int column, const std::vector<std::string>& cells,
                  std::vector<PlacedPiece>& pieces) {
  const auto marked = [](const std::string& cell) { return cell != " "; };
  const auto first = std::ranges::find_if(cells, marked);
  // A row of blanks gives no piece; the letter still takes up its columns, because addLetters
  // moves on by the glyph's width.
  if (first == cells.end()) return;
  // The base of the reverse iterator stands one past the last mark, so it serves as the end of the
  // loop below.
  const auto last = std::find_if(cells.rbegin(), cells.rend(), marked).base();
  std::string text;
  for (auto cell = first; cell != last; ++cell) text += *cell;
  // The letter's number modulo the list's length picks the colour: with two colours, letters 0, 2
  // and 4 take the first and 1, 3 and 5 the second. The list must not be empty, which addLetters
  // checks beforehand.
  const auto& colours = art.colours[row];
  const Piece piece{art.row + static_cast<int>(row),
                    column + static_cast<int>(first - cells.begin()),
                    text,
                    colours[static_cast<std::size_t>(letter) % colours.size()],
                    art.background,
                    art.shown};
  pieces.push_back({piece, colours.size() > 1});
}

// A colour font's letter row: one piece per run of cells in one colour. Blanks
// on black are left out, but where they follow a cell on a colour (`painted`):
// the stream would paint them in that colour.
void addColouredLetterRow(const Art& art, std::size_t row, int column, const std::vector<std::string>& cells,
                          const std::vector<CellColour>& colours, bool& painted, std::vector<PlacedPiece>& pieces) {
  // Cells beyond the end of the row's colour list are light grey on black.
  const auto penAt = [&colours](std::size_t cell) {
    return cell < colours.size() ? colours[cell] : CellColour{lightGrey, black};
  };
  for (std::size_t start = 0; start < cells.size();) {
    const CellColour pen = penAt(start);
    std::size_t end = start;
    std::string text;
    while (end < cells.size() && penAt(end) == pen) text += cells[end++];
    if (painted || pen.background != black || text.find_first_not_of(' ') != std::string::npos) {
      const Piece piece{art.row + static_cast<int>(row),
                        column + static_cast<int>(start),
                        text,
                        pen.colour,
                        pen.background,
                        art.shown};
      pieces.push_back({piece});
    }
    // The flag outlives this call, so that the gap or the next letter on the same row knows
    // whether its blanks must be written.
    painted = pen.background != black;
    start = end;
  }
}

// The blanks between two letters of a colour font, on black after a painted cell.
void addColouredGap(const Art& art, std::size_t row, int column, int gap, bool& painted,
                    std::vector<PlacedPiece>& pieces) {
  // With no gap the flag stays set, and the next letter writes its own leading blanks.
  if (!painted || gap <= 0) return;
  pieces.push_back({Piece{art.row + static_cast<int>(row), column, std::string(static_cast<std::size_t>(gap), ' '),
                          lightGrey, black, art.shown}});
  painted = false;
}

// A FIGlet font's letters laid out, where letters may share a column: on each
// row, a letter's piece runs from the first to the last mark that shows it
// (the marks of one letter never stand among another's).
void addLaidOutLetters(const Art& art, int shift, std::vector<PlacedPiece>& pieces) {
  const LaidOutArt laid = laidOut(*art.style->figlet, art.style->rowCount, art.words);
  for (std::size_t row = 0; row < laid.cells.size(); ++row) {
    const auto& cells = laid.cells[row];
    const auto& letters = laid.letters[row];
    std::size_t column = 0;
    while (column < cells.size()) {
      if (cells[column] == " ") {
        ++column;
        continue;
      }
      const int letter = letters[column];
      std::size_t end = column + 1;
      // Looks past blanks for more marks of the same letter and stops at another letter's mark.
      // With marks of letter 0 in cells 0 and 2 and of letter 1 in cell 4, the end moves from 1 to
      // 3, and the outer loop goes on from cell 3.
      for (std::size_t next = end; next < cells.size() && (cells[next] == " " || letters[next] == letter); ++next) {
        if (cells[next] != " ") end = next + 1;
      }
      const std::vector<std::string> run(cells.begin() + static_cast<std::ptrdiff_t>(column),
                                         cells.begin() + static_cast<std::ptrdiff_t>(end));
      addLetterRow(art, row, letter, art.column + shift + static_cast<int>(column), run, pieces);
      column = end;
    }
  }
}

// The art's letters, each of its rows a piece of its own.
void addLetters(const BulletinDescription& description, const Art& art, int shift, std::vector<PlacedPiece>& pieces) {
  // Must come before any letter is drawn: addLetterRow indexes the colours by art row and divides
  // by the length of that row's list.
  if (art.colours.size() != art.style->rowCount ||
      std::ranges::any_of(art.colours, [](const auto& colours) { return colours.empty(); })) {
    malformed(description, "needs colours for each of its art rows");
  }
  if (art.style->figlet) {
    addLaidOutLetters(art, shift, pieces);
    return;
  }
  int column = art.column + shift;
  int letter = 0;
  bool wordBreak = false;
  // One flag per art row, since a letter's rows can end on different backgrounds.
  std::vector<bool> painted(art.style->rowCount, false);
  for (const Letter c : lettersOf(art.words)) {
    if (c == Letter(' ')) {
      // Several blanks in a row still make one word gap, and blanks before the first letter make
      // none, as its gap is 0.
      wordBreak = true;
      continue;
    }
    const auto glyph = art.style->glyphs.find(c);
    if (glyph == art.style->glyphs.end()) {
      malformed(description, "draws a letter its style lacks: '" + utf8Text(c) + "'");
    }
    const int gap = letter == 0 ? 0 : (wordBreak ? art.wordGap : art.style->letterGap);
    column += gap;
    const auto ownColours = art.style->cellColours.find(c);
    for (std::size_t row = 0; row < glyph->second.size(); ++row) {
      const auto cells = textCells(glyph->second[row]);
      if (ownColours != art.style->cellColours.end() && row < ownColours->second.size()) {
        // std::vector<bool> has no real bool elements to refer to, so the flag is copied out and
        // back around the calls that change it.
        bool paintedRow = painted[row];
        // The column has already moved past the gap, so the gap's first cell is at column - gap.
        addColouredGap(art, row, column - gap, gap, paintedRow, pieces);
        addColouredLetterRow(art, row, column, cells, ownColours->second[row], paintedRow, pieces);
        painted[row] = paintedRow;
      } else {
        addLetterRow(art, row, letter, column, cells, pieces);
      }
    }
    // The top row's width moves every row on, so a glyph's rows are expected to be equally wide.
    column += width(glyph->second.at(0));
    wordBreak = false;
    ++letter;
  }
}

std::vector<PlacedPiece> placedPieces(const BulletinDescription& description, TextFormat format) {
  std::vector<PlacedPiece> pieces;
  for (const Piece& piece : description.pieces) {
    if (shownIn(piece.shown, format)) pieces.push_back({piece});
  }
  for (const Art& art : description.art) {
    if (shownIn(art.shown, format)) {
      addLetters(description, art, format == TextFormat::Ansi ? art.ansiShift : 0, pieces);
    }
  }
  return pieces;
}

// The row's pieces in column order, each on the screen and clear of the one before.
std::vector<PlacedPiece> rowPieces(const BulletinDescription& description, const std::vector<PlacedPiece>& pieces,
                                   int row) {
  std::vector<PlacedPiece> out;
  std::ranges::copy_if(pieces, std::back_inserter(out), [row](const PlacedPiece& p) { return p.piece.row == row; });
  std::ranges::sort(out, {}, [](const PlacedPiece& p) { return p.piece.column; });
  int free = 1;
  for (const PlacedPiece& p : out) {
    const int end = p.piece.column + width(p.piece.text) - 1;
    // A piece may touch the one before but not share a cell with it: 12 cells at column 35 end at
    // 46, so the next may start at 47.
    if (p.piece.column < free || end > screenColumns) {
      malformed(description, "places \"" + p.piece.text + "\" on row " + std::to_string(row) +
                                 " over another piece or off the screen");
    }
    free = end + 1;
  }
  return out;
}

// Takes both formats into account whichever one is being drawn, so both run to the same last row.
// A description without pieces gives 0, and laidOutRows then returns no rows.
int lastRow(const BulletinDescription& description) {
  int last = 0;
  for (const auto format : {TextFormat::Ascii, TextFormat::Ansi}) {
    for (const PlacedPiece& p : placedPieces(description, format)) {
      // laidOutRows counts from row 1 and would otherwise drop such a piece silently.
      if (p.piece.row < 1) malformed(description, "places \"" + p.piece.text + "\" above the screen");
      last = std::max(last, p.piece.row);
    }
  }
  return last;
}

}  // namespace

std::vector<LaidRow> laidOutRows(const BulletinDescription& description, TextFormat format) {
  const std::vector<PlacedPiece> pieces = placedPieces(description, format);
  const std::vector<PlacedPiece> ansiPieces = placedPieces(description, TextFormat::Ansi);
  std::vector<LaidRow> rows;
  const int last = lastRow(description);
  for (int row = 1; row <= last; ++row) {
    LaidRow laid{row, rowPieces(description, pieces, row)};
    // A row that is empty in both formats is kept as a blank line; the plain text drops only a row
    // whose pieces are all for ANSI.
    const bool ansiOnly = laid.pieces.empty() && !rowPieces(description, ansiPieces, row).empty();
    if (format == TextFormat::Ansi || !ansiOnly) rows.push_back(std::move(laid));
  }
  return rows;
}

}  // namespace jubilaire
