/*
 * Turns text, blanks and colour changes into a short run of ANSI bytes. Blanks on black are only
 * counted at first; whatever is written next flushes them, as spaces or as one cursor forward. The
 * pen remembers the last colour chosen, so that colourCode can write just the difference, and it
 * outlives each take.
 */
#include "ansi_stream.h"

#include "colors.h"
#include "utf8_cells.h"

#include <string_view>
#include <utility>

namespace jubilaire {

namespace {

// Codes joined as one selection: "\033[" the first, ";" each later one.
class Selection {
 public:
  void add(std::string_view code) {
    text_ += text_.empty() ? "\033[" : ";";
    text_ += code;
  }
  // Takes the colour modulo 8, as brightness travels separately in code 1: colours 4 and 12 give
  // the same number here.
  void add(int base, int pcColour) { add(std::to_string(base + ansiColourNumbers[pcColour % 8])); }
  bool empty() const { return text_.empty(); }
  std::string text() const { return empty() ? "" : text_ + "m"; }

 private:
  std::string text_;
};

void addReset(Selection& codes, const Pen& to) {
  codes.add("0");
  if (to.colour >= 8) codes.add("1");
  codes.add(30, to.colour);
  if (to.background != black) codes.add(40, to.background);
}

}  // namespace

std::string colourCode(const std::optional<Pen>& from, const Pen& to, bool always) {
  const bool bright = to.colour >= 8;
  Selection codes;
  // Going from 12 to 4 needs the reset, which also clears the background, so addReset selects
  // colour and background anew.
  if (!from || (from->colour >= 8 && !bright)) {
    addReset(codes, to);
  } else {
    if (bright && from->colour < 8) codes.add("1");
    if (from->colour % 8 != to.colour % 8) codes.add(30, to.colour);
    if (from->background != to.background) codes.add(40, to.background);
    if (codes.empty() && always) codes.add(30, to.colour);
  }
  return codes.text();
}

void AnsiStream::blanks(int count) {
  if (onBlack()) {
    waitingBlanks_ += count;
  } else {
    out_.append(static_cast<std::size_t>(count), ' ');
  }
}

void AnsiStream::text(const std::string& text) {
  for (std::size_t start = 0; start < text.size();) {
    const std::size_t end = cellEnd(text, start);
    if (text.compare(start, end - start, " ") == 0) {
      // Blanks inside a text join those already waiting, so a gap and a text's leading blanks can
      // form one run.
      blanks(1);
    } else {
      flush();
      out_.append(text, start, end - start);
    }
    start = end;
  }
}

void AnsiStream::sequence(const std::string& bytes) {
  flush();
  out_ += bytes;
}

void AnsiStream::forward(int count) {
  if (count > 0) sequence("\033[" + std::to_string(count) + "C");
}

void AnsiStream::colour(const Pen& to, bool always) {
  // Even an empty code flushes here, before the pen changes, so waiting blanks are written under
  // the old background.
  sequence(colourCode(pen_, to, always));
  pen_ = to;
}

bool AnsiStream::onBlack() const { return !pen_ || pen_->background == black; }

int AnsiStream::foreground() const { return pen_ ? pen_->colour : lightGrey; }

std::string AnsiStream::take() {
  flush();
  return std::exchange(out_, "");
}

void AnsiStream::flush() {
  // Five is the first count that saves a byte: the sequence for 5 takes four bytes, as do four
  // spaces.
  if (waitingBlanks_ >= 5) {
    out_ += "\033[" + std::to_string(waitingBlanks_) + "C";
  } else {
    out_.append(static_cast<std::size_t>(waitingBlanks_), ' ');
  }
  waitingBlanks_ = 0;
}

}  // namespace jubilaire
