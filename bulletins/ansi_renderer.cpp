#include "ansi_renderer.h"

#include "ansi_stream.h"
#include "bulletin_layout.h"
#include "packed_lines.h"
#include "utf8_cells.h"

#include <stdexcept>

namespace jubilaire {

namespace {

// Draws the piece from the column after the one before it.
void draw(AnsiStream& stream, const PlacedPiece& placed, int& column) {
  const Piece& p = placed.piece;
  stream.blanks(p.column - column);
  stream.colour({p.colour, p.background}, placed.ownColourCode);
  stream.text(p.text);
  column = p.column + static_cast<int>(cellCount(p.text));
}

// Each row a line: the first reaches its indentation by a cursor forward, the
// others by blanks as any run; a line on a colour returns to black at its end.
std::vector<std::string> rowPerLine(const BulletinDescription& description, const std::vector<LaidRow>& rows) {
  AnsiStream stream;
  std::vector<std::string> lines;
  for (std::size_t i = 0; i < rows.size(); ++i) {
    int column = 1;
    if (i == 0) {
      if (description.firstLineFromColumnOne) stream.sequence("\033[255D");
      if (!rows[i].pieces.empty()) stream.forward(rows[i].pieces.front().piece.column - 1);
      column = rows[i].pieces.empty() ? 1 : rows[i].pieces.front().piece.column;
    }
    for (const PlacedPiece& p : rows[i].pieces) draw(stream, p, column);
    if (i + 1 == rows.size()) {
      stream.sequence("\033[0m");
    } else if (!stream.onBlack()) {
      stream.colour({stream.foreground(), black}, false);
    }
    lines.push_back(stream.take());
  }
  return lines;
}

// The stream cut where the description starts lines; `bridged` when the cut
// falls inside a screen row.
struct Segment {
  std::string text;
  bool bridged;
};

class PackedStream {
 public:
  explicit PackedStream(const BulletinDescription& description) : description_(description) {}
  AnsiStream& stream() { return stream_; }
  void startLineAt(int row, int column) {
    for (const LineStart& start : description_.lineStarts) {
      if (start.row == row && start.column == column) {
        segments_.push_back({stream_.take(), bridged_});
        bridged_ = column != 0;
        ++used_;
      }
    }
  }
  std::vector<std::string> lines() {
    if (used_ != description_.lineStarts.size()) {
      throw std::invalid_argument("The " + description_.name + " bulletin starts a packed line where no piece starts");
    }
    segments_.push_back({stream_.take(), bridged_});
    std::vector<std::string> out;
    for (std::size_t i = 0; i < segments_.size(); ++i) {
      const bool bridgedAfter = i + 1 < segments_.size() && segments_[i + 1].bridged;
      const auto packed =
          packLines((segments_[i].bridged ? "\033[u" : "") + segments_[i].text + (bridgedAfter ? "\033[s" : ""));
      out.insert(out.end(), packed.begin(), packed.end());
    }
    return out;
  }

 private:
  const BulletinDescription& description_;
  AnsiStream stream_;
  std::vector<Segment> segments_;
  bool bridged_ = false;
  std::size_t used_ = 0;
};

// One stream: the first row from the cursor's column, every later one from a
// cursor position to its screen row.
std::vector<std::string> packed(const BulletinDescription& description, const std::vector<LaidRow>& rows,
                                int firstRow) {
  PackedStream packed(description);
  AnsiStream& stream = packed.stream();
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const LaidRow& row = rows[i];
    if (i > 0) {
      packed.startLineAt(row.row, 0);
      stream.sequence(rowPosition(firstRow + row.row - 1));
    }
    if (row.pieces.empty()) continue;
    stream.forward(row.pieces.front().piece.column - 1);
    int column = row.pieces.front().piece.column;
    for (const PlacedPiece& p : row.pieces) {
      packed.startLineAt(row.row, p.piece.column);
      draw(stream, p, column);
    }
  }
  packed.startLineAt(rows.empty() ? 0 : rows.back().row, afterLastPiece);
  stream.sequence("\033[0m");
  return packed.lines();
}

}  // namespace

std::vector<std::string> ansiLines(const BulletinDescription& description, int firstRow) {
  const std::vector<LaidRow> rows = laidOutRows(description, TextFormat::Ansi);
  return description.layout == Layout::Packed ? packed(description, rows, firstRow) : rowPerLine(description, rows);
}

}  // namespace jubilaire
