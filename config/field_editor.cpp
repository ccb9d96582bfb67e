/*
 * Lets the operator edit one line of text in place. FieldEditor::edit builds a Field for the call,
 * start() paints it and loads the default, run() feeds keys to act() until one ends the input, and
 * the cursor shape is put back before the text is returned. The buffer keeps one character per
 * cell, padded with blanks, and the cursor stays between the field's first and last cell.
 */
#include "field_editor.h"

#include <algorithm>

namespace jubilaire {
namespace {

constexpr unsigned char bell = 7;
// Bit 5 of the cursor's start line turns a PC cursor off, while the line number in the low bits is
// kept.
constexpr int hiddenLine = 32;

enum : unsigned char { backspace = 8, tab = 9, enter = 13, escape = 27 };

// The state of one call, from the first paint to the exit key.
class Field {
 public:
  // Needs a length of at least 1, since deleting touches buffer_.back(). allowed_ is a view, so
  // its characters must outlive the field.
  Field(Console& console, int row, int column, int length, std::string_view allowedChars)
      : console_(console),
        row_(row),
        first_(column),
        last_(column + length - 1),
        cursor_(column),
        buffer_(length, ' '),
        allowed_(allowedChars) {}

  void start(int attribute, std::string_view defaultText);
  Key run();
  std::string result() const;
  void restoreShape() { console_.setCursorShape(savedShape_); }

 private:
  bool act(Key key);
  bool actExtended(unsigned char scanCode);
  bool actControl(unsigned char character);
  void type(unsigned char character);
  void deleteAtCursor();
  void redraw();
  void setHidden(bool hidden);
  void ringBell();
  void discardWaitingKeys();
  void moveCursor(int column);
  std::size_t place() const { return static_cast<std::size_t>(cursor_ - first_); }

  Console& console_;
  int row_, first_, last_, cursor_;
  std::string buffer_;
  std::string_view allowed_;
  bool insertMode_ = true;
  CursorShape savedShape_, insertShape_, overtypeShape_;
};

void Field::start(int attribute, std::string_view defaultText) {
  savedShape_ = console_.cursorShape();
  const int end = savedShape_.end;
  const bool monochrome = console_.videoMode() == monochromeVideoMode;
  insertShape_ = monochrome ? CursorShape{0, 12} : CursorShape{0, end};
  overtypeShape_ = monochrome ? CursorShape{11, 12} : CursorShape{end - 1, end};
  console_.setCursorShape(insertShape_);
  moveCursor(first_);
  // The attribute goes into the cells here once; an attribute of 0, black on black, becomes 7.
  console_.writeCells(' ', static_cast<unsigned char>(attribute == 0 ? 7 : attribute), last_ - first_ + 1);
  if (!defaultText.empty()) {
    const std::size_t copied = std::min(defaultText.size(), buffer_.size());
    std::copy_n(defaultText.begin(), copied, buffer_.begin());
    // The cursor stands behind the text: 22 characters from column 40 put it at 62, while a text
    // that fills the field leaves it on the last cell.
    cursor_ = std::min(first_ + static_cast<int>(copied), last_);
    redraw();
  }
  // Keys pressed before the field was ready must not edit it or end it.
  discardWaitingKeys();
}

// Returns the exit key; control and extended keys are the only ones kept as the
// last key, and an exit key is always one of them.
Key Field::run() {
  for (;;) {
    const Key key = console_.readKey();
    if (act(key)) return key;
  }
}

bool Field::act(Key key) {
  if (key.character == 0) return actExtended(key.scanCode);
  if (key.character < 32) return actControl(key.character);
  if (allowed_.empty() || allowed_.find(static_cast<char>(key.character)) != std::string_view::npos) {
    type(key.character);
  } else {
    ringBell();
  }
  return false;
}

bool Field::actExtended(unsigned char scanCode) {
  switch (scanCode) {
    case rightScan: cursor_ < last_ ? moveCursor(cursor_ + 1) : ringBell(); break;
    case leftScan: cursor_ > first_ ? moveCursor(cursor_ - 1) : ringBell(); break;
    case homeScan: moveCursor(first_); break;
    case endScan: moveCursor(last_); break;
    case insertScan:
      insertMode_ = !insertMode_;
      console_.setCursorShape(insertMode_ ? insertShape_ : overtypeShape_);
      break;
    case deleteScan:
      deleteAtCursor();
      redraw();
      break;
    case tabScan: return true;  // Shift-Tab
    default: break;
  }
  return false;
}

bool Field::actControl(unsigned char character) {
  if (character == tab || character == enter || character == escape) return true;
  if (character != backspace) return false;
  if (cursor_ == first_) {
    ringBell();
    return false;
  }
  moveCursor(cursor_ - 1);
  deleteAtCursor();
  redraw();
  return false;
}

// In insert mode the text right of the cursor moves on and its last character
// falls off the field.
void Field::type(unsigned char character) {
  // With "ABCD" in four cells and the cursor on B, typing X gives "AXBC"; in overtype mode it
  // gives "AXCD".
  if (insertMode_ && cursor_ < last_) {
    std::copy_backward(buffer_.begin() + place(), buffer_.end() - 1, buffer_.end());
  }
  buffer_[place()] = static_cast<char>(character);
  redraw();
  if (cursor_ < last_) moveCursor(cursor_ + 1);
}

// Closes the gap from the right and blanks the last cell: "ABCD" with the cursor on B becomes "ACD
// ". The caller redraws.
void Field::deleteAtCursor() {
  std::copy(buffer_.begin() + place() + 1, buffer_.end(), buffer_.begin() + place());
  buffer_.back() = ' ';
}

// Only characters are written, so the cells keep the field's attribute.
void Field::redraw() {
  setHidden(true);
  console_.locate(row_, first_);
  for (const char c : buffer_) console_.teletype(static_cast<unsigned char>(c));
  setHidden(false);
  // Writing moved the console's cursor past the field's text, so it goes back to the editing
  // position.
  moveCursor(cursor_);
}

void Field::setHidden(bool hidden) {
  CursorShape shape = console_.cursorShape();
  shape.start = hidden ? shape.start | hiddenLine : shape.start & ~hiddenLine;
  console_.setCursorShape(shape);
}

// Keys pressed ahead of a refused one are lost with it.
void Field::ringBell() {
  console_.teletype(bell);
  discardWaitingKeys();
}

void Field::discardWaitingKeys() {
  while (console_.keyWaiting()) console_.readKey();
}

void Field::moveCursor(int column) {
  cursor_ = column;
  console_.locate(row_, cursor_);
}

// Blanks at the front and inside stay; a field of blanks only gives an empty text.
std::string Field::result() const {
  const std::size_t lastUsed = buffer_.find_last_not_of(' ');
  return lastUsed == std::string::npos ? std::string() : buffer_.substr(0, lastUsed + 1);
}

// Enter gives 13, Tab 9 and Escape 27; Shift-Tab has character 0, so its scan code 15 tells it
// from Tab.
std::int16_t exitCode(Key key) { return key.character != 0 ? key.character : key.scanCode; }

}  // namespace

std::string FieldEditor::edit(std::int16_t row, std::int16_t column, std::int16_t length, std::int16_t attribute,
                              std::string_view defaultText, std::string_view allowedChars,
                              std::int16_t& exitKey) const {
  // A length of 0 or less becomes one cell, one above 80 becomes 80.
  const int cells = std::clamp<int>(length, 1, 80);
  Field field(console_, row, column, cells, allowedChars);
  field.start(attribute & 0xFF, defaultText);
  const Key last = field.run();
  field.restoreShape();
  std::string text = field.result();
  // An empty result hides the key: even Escape gives 0.
  exitKey = text.empty() ? 0 : exitCode(last);
  return text;
}

}  // namespace jubilaire
