#include "packed_lines.h"

#include <algorithm>

#include "utf8_cells.h"

namespace jubilaire {

std::string rowPosition(int row) { return "\033[" + std::to_string(row) + ";1H"; }

namespace {

constexpr std::string_view saveCursor = "\033[s";
constexpr std::string_view restoreCursor = "\033[u";

// Where the escape sequence or the character that starts at stream[i] ends.
std::size_t pieceEnd(std::string_view stream, std::size_t i) {
  if (stream[i] == '\033') {
    return std::min(stream.find_first_of("ABCDHJKmsu", i + 2), stream.size() - 1) + 1;
  }
  return cellEnd(stream, i);
}

// Whether a token begins with a cursor position, which starts a screen row.
bool startsRow(std::string_view token) { return token.starts_with("\033[") && token[pieceEnd(token, 0) - 1] == 'H'; }

// The stream's pieces that a cut may not split: characters, escape sequences,
// and a cursor position together with the sequences right after it, so that
// no row is cut before its first mark.
std::vector<std::string> streamTokens(std::string_view stream) {
  std::vector<std::string> tokens;
  bool rowStarting = false;
  for (std::size_t i = 0; i < stream.size();) {
    const std::string_view piece = stream.substr(i, pieceEnd(stream, i) - i);
    const bool escape = piece.starts_with('\033');
    if (rowStarting && escape) {
      tokens.back() += piece;
    } else {
      tokens.emplace_back(piece);
    }
    rowStarting = escape && (rowStarting || startsRow(piece));
    i += piece.size();
  }
  return tokens;
}

}  // namespace

std::vector<std::string> packLines(std::string_view stream) {
  const std::vector<std::string> tokens = streamTokens(stream);
  std::vector<std::string> lines(1);
  std::size_t width = 0;
  for (std::size_t i = 0; i < tokens.size(); ++i) {
    const bool rowGoesOn = i + 1 < tokens.size() && !startsRow(tokens[i + 1]);
    const std::size_t needed = cellCount(tokens[i]) + (rowGoesOn ? saveCursor.size() : 0);
    if (width + needed > packedLineLimit) {
      const bool bridge = !startsRow(tokens[i]);
      lines.back() += bridge ? saveCursor : "";
      lines.emplace_back(bridge ? restoreCursor : "");
      width = lines.back().size();
    }
    lines.back() += tokens[i];
    width += cellCount(tokens[i]);
  }
  return lines;
}

}  // namespace jubilaire
