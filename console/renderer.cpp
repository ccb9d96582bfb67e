/*
 * Compares the target with shown_, the model of what the terminal displays, and emits bytes only
 * for cells that look different. For each such cell the cursor is moved first, then the attribute
 * selected, then the glyph written, and every step updates the model. The model must match the
 * terminal exactly, so the bytes of each render have to be sent in full and in order, or
 * invalidate called.
 */
#include "renderer.h"

#include "colors.h"
#include "cp437.h"

namespace jubilaire {

namespace {

// Gaps this short are cheaper to write again than to jump over.
constexpr int rewriteGapLimit = 3;

void appendSequence(std::string& out, int number, char final) {
  out += "\033[";
  out += std::to_string(number);
  out += final;
}

// A blank shows only its background, so a new foreground on it needs no bytes.
bool looksSame(const Cell& a, const Cell& b) {
  return a == b ||
         (isBlank(a.character) && isBlank(b.character) && backgroundOf(a.attribute) == backgroundOf(b.attribute));
}

bool isBlock(const CursorShape& shape) { return shape.end - (shape.start & 0x1F) + 1 >= 4; }

}  // namespace

std::string Renderer::render(const Screen& target) {
  std::string out;
  if (!known_) repaintFromBlank(out);
  for (int row = 1; row <= Screen::rows; ++row) renderRow(target, row, out);
  renderCursor(target, out);
  return out;
}

void Renderer::repaintFromBlank(std::string& out) {
  // Colours are reset before the clear, since many terminals erase with the current background.
  out += monochrome_ ? "\033[0m\033[H\033[2J" : "\033[0;37;40m\033[H\033[2J";
  shown_.cells.fill(Cell{' ', 0x07});
  row_ = 1;
  column_ = 1;
  attribute_ = 0x07;
  known_ = true;
}

void Renderer::renderRow(const Screen& target, int row, std::string& out) {
  for (int column = 1; column <= Screen::columns; ++column) {
    const Cell& cell = target.at(row, column);
    // A skipped blank keeps its old foreground in shown_, as on the terminal.
    if (looksSame(cell, shown_.at(row, column))) continue;
    moveTo(row, column, out);
    selectAttribute(cell.attribute, out);
    writeCell(row, column, cell, out);
  }
}

// column_ is 81 after a write into column 80: the terminal waits to wrap.
void Renderer::moveTo(int row, int column, std::string& out) {
  if (row == row_ && column == column_) return;
  if (row == row_ && column > column_ && column_ <= Screen::columns) {
    const int gap = column - column_;
    bool rewritable = gap <= rewriteGapLimit;
    // Rewriting pays only if no colour change is needed: going from column 10 to 13, columns 10 to
    // 12 must all be shown in the current attribute.
    for (int c = column_; rewritable && c < column; ++c) rewritable = shown_.at(row, c).attribute == attribute_;
    if (rewritable) {
      for (int c = column_; c < column; ++c) writeCell(row, c, shown_.at(row, c), out);
    } else {
      appendSequence(out, gap, 'C');
      column_ = column;
    }
    return;
  }
  // The carriage return also works from the waiting state at column 81.
  if (row == row_ + 1 && column == 1) {
    out += "\r\n";
  } else {
    out += "\033[" + std::to_string(row) + ";" + std::to_string(column) + "H";
  }
  row_ = row;
  column_ = column;
}

void Renderer::selectAttribute(unsigned char attribute, std::string& out) {
  if (attribute == attribute_) return;
  if (monochrome_) return selectMonochromeAttribute(attribute, out);
  const int foreground = foregroundOf(attribute);
  const int background = backgroundOf(attribute);
  const bool unknown = attribute_ < 0;
  // After the reset sent for an unknown attribute, blinking is off, which the 0 stands for.
  const auto previous = static_cast<unsigned char>(unknown ? 0 : attribute_);
  std::string params = unknown ? "0;" : "";
  if (unknown || foregroundOf(previous) != foreground)
    params += std::to_string((foreground >= 8 ? 90 : 30) + ansiColourNumbers[foreground & 7]) + ";";
  if (unknown || backgroundOf(previous) != background)
    params += std::to_string(40 + ansiColourNumbers[background]) + ";";
  if (blinkingOf(previous) != blinkingOf(attribute)) params += blinkingOf(attribute) ? "5;" : "25;";
  // Drops the last semicolon. There is one, because differing attributes differ in foreground,
  // background or blinking.
  params.pop_back();
  out += "\033[" + params + "m";
  attribute_ = attribute;
}

// A monochrome attribute from monochromeAttribute: 0x07 normal, 0x70 reverse,
// 0x00 hidden, each with bright and blinking.
void Renderer::selectMonochromeAttribute(unsigned char attribute, std::string& out) {
  // Starts from a reset, so nothing has to be switched off singly: 0xF8 gives 0;1;5;7.
  out += "\033[0";
  if (foregroundOf(attribute) >= 8) out += ";1";
  if (blinkingOf(attribute)) out += ";5";
  if ((attribute & 0x77) == 0x70) out += ";7";
  if ((attribute & 0x7F) == 0) out += ";8";
  out += "m";
  attribute_ = attribute;
}

void Renderer::writeCell(int row, int column, const Cell& cell, std::string& out) {
  out += terminalGlyph(cell.character, utf8_);
  shown_.at(row, column) = cell;
  column_ = column + 1;
}

void Renderer::renderCursor(const Screen& target, std::string& out) {
  const CursorShape& shape = target.cursorShape;
  if (!shapeKnown_ || shape.hidden() != shape_.hidden()) out += shape.hidden() ? "\033[?25l" : "\033[?25h";
  if (!shapeKnown_ || isBlock(shape) != isBlock(shape_)) out += isBlock(shape) ? "\033[1 q" : "\033[3 q";
  shape_ = shape;
  shapeKnown_ = true;
  // Comes last, because writing cells moves the cursor.
  moveTo(target.cursorRow, target.cursorColumn, out);
}

}  // namespace jubilaire
