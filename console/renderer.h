#pragma once

#include <string>

#include "screen.h"

namespace jubilaire {

// Turns screens into the bytes that bring a terminal from what it shows to what it
// should show. It remembers the terminal's cells, cursor, colours and cursor shape
// and sends a sequence only where they change.
class Renderer {
 public:
  explicit Renderer(bool utf8) : utf8_(utf8) {}

  std::string render(const Screen& target);
  // The terminal's contents are unknown (a resize, or a return from a stop, which
  // set the cursor back too): the next render repaints all.
  // Attributes from now on as a monochrome display's, sent as the terminal's own
  // colours with bold, reverse and blink, never a colour number.
  void showMonochrome() {
    monochrome_ = true;
    attribute_ = -1;
  }
  void invalidate() {
    known_ = false;
    shapeKnown_ = false;
  }

 private:
  void repaintFromBlank(std::string& out);
  void renderRow(const Screen& target, int row, std::string& out);
  void moveTo(int row, int column, std::string& out);
  void selectAttribute(unsigned char attribute, std::string& out);
  void writeCell(int row, int column, const Cell& cell, std::string& out);
  void renderCursor(const Screen& target, std::string& out);

  void selectMonochromeAttribute(unsigned char attribute, std::string& out);

  bool utf8_;
  bool monochrome_ = false;
  bool known_ = false;
  Screen shown_;
  // The terminal's cursor; column_ is 81 after a write into column 80, where the
  // terminal waits to wrap.
  int row_ = 0;
  int column_ = 0;
  int attribute_ = -1;
  CursorShape shape_;
  bool shapeKnown_ = true;
};

}  // namespace jubilaire
