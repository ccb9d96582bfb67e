#pragma once

#include <optional>
#include <string>

namespace jubilaire {

// A foreground and background as PC colour numbers.
struct Pen {
  int colour;
  int background;
};

// The colour selection from `from` (unknown at the start of a bulletin) to
// `to`, in the fewest codes; only a reset turns bright off. `always` writes the
// foreground even when it is in force.
std::string colourCode(const std::optional<Pen>& from, const Pen& to, bool always);

// ANSI text as it is drawn, with the colour in force: blanks on black wait, so
// that a run of 5 or more becomes one cursor forward, and blanks on a colour
// are written to paint it.
class AnsiStream {
 public:
  void blanks(int count);
  void text(const std::string& text);
  void sequence(const std::string& bytes);
  void forward(int count);
  void colour(const Pen& to, bool always);
  bool onBlack() const;
  int foreground() const;
  // What was drawn since the last take; the colour stays in force.
  std::string take();

 private:
  void flush();

  std::string out_;
  int waitingBlanks_ = 0;
  std::optional<Pen> pen_;
};

}  // namespace jubilaire
