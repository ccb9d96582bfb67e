/*
 * Text tools for ANSI art: they shorten or trim blank runs, and packLines cuts a drawn stream into
 * short lines. For that, streamTokens first splits the stream into units that must stay whole, and
 * packLines fills lines with them greedily, bridging a cut inside a row with a cursor save and
 * restore.
 */
#include "ansi_art.h"

#include "letter_art.h"

#include <algorithm>

namespace jubilaire {

std::string blanksAsCursorForward(std::string_view cells) {
  std::string out;
  std::size_t i = 0;
  while (i < cells.size()) {
    // A run that reaches the end gives npos, which the minimum turns into the size; a run of 0
    // means that a mark stands here.
    const std::size_t runEnd = std::min(cells.find_first_not_of(' ', i), cells.size());
    const std::size_t run = runEnd - i;
    // From 5 blanks on the sequence is shorter: "\033[5C" takes 4 bytes, while for 4 blanks it
    // would save nothing.
    if (run >= 5) {
      out += "\033[" + std::to_string(run) + "C";
    } else if (run > 0) {
      out.append(run, ' ');
    } else {
      out += cells[i];
    }
    i = run > 0 ? runEnd : i + 1;
  }
  return out;
}

std::string trimBlanks(std::string_view cells) {
  const std::size_t first = cells.find_first_not_of(' ');
  return first == std::string_view::npos ? "" : trimTrailingBlanks(cells.substr(first));
}

std::string trimTrailingBlanks(std::string_view cells) {
  const std::size_t last = cells.find_last_not_of(' ');
  return std::string(last == std::string_view::npos ? "" : cells.substr(0, last + 1));
}

namespace {

const std::string saveCursor = "\033[s";
const std::string restoreCursor = "\033[u";

// The stream's pieces that a cut may not split: escape sequences and characters.
std::vector<std::string> streamTokens(std::string_view stream) {
  std::vector<std::string> tokens;
  for (std::size_t i = 0; i < stream.size();) {
    std::size_t end = i + 1;
    if (stream[i] == '\033') {
      // The search starts at i + 2 to pass over the escape and its bracket. If no final letter
      // follows, the rest of the stream becomes one token.
      end = std::min(stream.find_first_of("ABCDHJKmsu", i + 2), stream.size() - 1) + 1;
    } else {
      // Bytes of the form 10xxxxxx continue a UTF-8 character, so they stay with its first byte.
      while (end < stream.size() && (static_cast<unsigned char>(stream[end]) & 0xC0) == 0x80) {
        ++end;
      }
    }
    tokens.emplace_back(stream.substr(i, end - i));
    i = end;
  }
  return tokens;
}

// The size check tells a cursor position from a drawn letter H, which is a token of one byte.
bool startsRow(const std::string& token) { return token.size() > 2 && token.back() == 'H'; }

}  // namespace

std::vector<std::string> packLines(std::string_view stream) {
  const std::vector<std::string> tokens = streamTokens(stream);
  std::vector<std::string> lines(1);
  std::size_t width = 0;
  for (std::size_t i = 0; i < tokens.size(); ++i) {
    const bool rowGoesOn = i + 1 < tokens.size() && !startsRow(tokens[i + 1]);
    // While the row goes on, 3 characters stay free for the save that a cut after this token would
    // need. At width 76 a single character still fits (76 + 1 + 3 = 80); at 77 it starts a new
    // line.
    const std::size_t needed = textCells(tokens[i]).size() + (rowGoesOn ? saveCursor.size() : 0);
    if (width + needed > packedLineLimit) {
      const bool bridge = !startsRow(tokens[i]);
      lines.back() += bridge ? saveCursor : "";
      lines.emplace_back(bridge ? restoreCursor : "");
      width = lines.back().size();
    }
    lines.back() += tokens[i];
    width += textCells(tokens[i]).size();
  }
  return lines;
}

}  // namespace jubilaire
