#pragma once

#include <string>
#include <string_view>

#include "key.h"
#include "key_source.h"
#include "screen.h"

namespace jubilaire {

// Where the console's screen is shown: a real terminal, or nothing at all in tests.
class Display {
 public:
  virtual ~Display() = default;
  virtual void present(const Screen& screen) = 0;
  virtual void beep() = 0;
};

// The 80 x 25 text console both programs draw on. Every operation changes the
// in-memory screen; present() hands it to the display, which sends what changed.
class Console {
 public:
  explicit Console(Display* display = nullptr, KeySource* keys = nullptr);

  // Printing level.
  void clear();
  void setColor(int foreground);
  void setColor(int foreground, int background);
  void locate(int row, int column);
  void locate(int column);
  void print(std::string_view text);
  void printLine(std::string_view text = {});
  std::string readChar();

  // Cell level.
  int videoMode() const { return 3; }
  CursorShape cursorShape() const { return screen_.cursorShape; }
  void setCursorShape(CursorShape shape) { screen_.cursorShape = shape; }
  void writeCells(unsigned char character, unsigned char attribute, int count);
  void teletype(unsigned char character);
  bool keyWaiting();
  Key readKey();

  void present();
  const Screen& screen() const { return screen_; }
  unsigned char attribute() const { return attribute_; }

 private:
  void advance();
  void newLine();

  Screen screen_;
  unsigned char attribute_ = 0x07;
  Display* display_;
  KeySource* keys_;
};

}  // namespace jubilaire
