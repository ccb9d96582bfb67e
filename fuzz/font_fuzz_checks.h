#pragma once

#include <cstdlib>
#include <string>

#include "bulletin_text_checks.h"
#include "pack_bulletin.h"
#include "utf8_cells.h"

namespace jubilaire {

// Aborts unless every glyph has the style's rows, all of one width, and then
// draws the style's first letters, a space among them, as a pack bulletin
// (which may refuse them) that holds no control byte outside its commands.
inline void checkReadStyle(const LetterStyle& style) {
  std::string words;
  for (const auto& [letter, rows] : style.glyphs) {
    if (rows.size() != style.rowCount) std::abort();
    for (const std::string& row : rows) {
      if (textCells(row).size() != textCells(rows.front()).size()) std::abort();
    }
    if (words.size() < 12) words += utf8Text(letter) + (words.empty() ? " " : "");
  }
  checkBulletinText(packBulletin({.name = "Fuzz Day", .headline = "", .words = words, .style = &style}));
}

}  // namespace jubilaire
