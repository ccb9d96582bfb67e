#pragma once

#include <string>
#include <string_view>

#include "key.h"
#include "key_source.h"
#include "screen.h"

namespace jubilaire {

// The PC's video modes that the programs tell apart: 80 x 25 in colour, and the
// monochrome display's.
inline constexpr int colourVideoMode = 3;
inline constexpr int monochromeVideoMode = 7;

// Where the console's screen is shown: a real terminal, or nothing at all in tests.
class Display {
 public:
  virtual ~Display() = default;
  virtual void present(const Screen& screen) = 0;
  virtual void beep() = 0;
  // From now on the screen is shown as a monochrome display shows it.
  virtual void showMonochrome() {}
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
  int videoMode() const { return videoMode_; }
  // The monochrome mode also makes the display show the screen without colour.
  void setVideoMode(int mode);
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
  int videoMode_ = colourVideoMode;
  Display* display_;
  KeySource* keys_;
};

}  // namespace jubilaire
