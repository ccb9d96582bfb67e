#pragma once

#include <string_view>

#include "console.h"
#include "renderer.h"

namespace jubilaire {

// Shows the console on an output descriptor. On a terminal every present sends
// only what changed; elsewhere (a board's nightly event writing to a log) nothing
// is sent until finish, which writes the last screen as plain text.
class TerminalDisplay : public Display {
 public:
  explicit TerminalDisplay(int outputFd);

  void present(const Screen& screen) override;
  void beep() override;
  // The program ends with this screen: the terminal is left showing it in its own
  // colours again, or the text is written out.
  void finish(const Screen& screen);
  void invalidate() { renderer_.invalidate(); }
  bool isTerminal() const { return terminal_; }
  // Bytes as they stand, not part of any screen.
  void send(std::string_view bytes);

 private:

  int fd_;
  bool terminal_;
  bool utf8_;
  Renderer renderer_;
};

// Whether the locale in the environment encodes text as UTF-8.
bool localeIsUtf8();

}  // namespace jubilaire
