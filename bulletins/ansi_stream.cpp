#include "ansi_stream.h"

#include "colors.h"
#include "utf8_cells.h"

#include <utility>
#include <vector>

namespace jubilaire {

namespace {

std::string ansiNumber(int base, int pcColour) { return std::to_string(base + ansiColourNumbers[pcColour % 8]); }

std::vector<std::string> resetCodes(const Pen& to) {
  std::vector<std::string> codes{"0"};
  if (to.colour >= 8) codes.push_back("1");
  codes.push_back(ansiNumber(30, to.colour));
  if (to.background != black) codes.push_back(ansiNumber(40, to.background));
  return codes;
}

}  // namespace

std::string colourCode(const std::optional<Pen>& from, const Pen& to, bool always) {
  const bool bright = to.colour >= 8;
  std::vector<std::string> codes;
  if (!from || (from->colour >= 8 && !bright)) {
    codes = resetCodes(to);
  } else {
    if (bright && from->colour < 8) codes.push_back("1");
    if (from->colour % 8 != to.colour % 8) codes.push_back(ansiNumber(30, to.colour));
    if (from->background != to.background) codes.push_back(ansiNumber(40, to.background));
    if (codes.empty() && always) codes.push_back(ansiNumber(30, to.colour));
  }
  std::string code;
  for (const auto& c : codes) code += (code.empty() ? "\033[" : ";") + c;
  return code.empty() ? "" : code + "m";
}

void AnsiStream::blanks(int count) {
  if (onBlack()) {
    waitingBlanks_ += count;
  } else {
    out_.append(static_cast<std::size_t>(count), ' ');
  }
}

void AnsiStream::text(const std::string& text) {
  for (const auto& cell : textCells(text)) {
    if (cell == " ") {
      blanks(1);
    } else {
      sequence(cell);
    }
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
  if (waitingBlanks_ >= 5) {
    out_ += "\033[" + std::to_string(waitingBlanks_) + "C";
  } else {
    out_.append(static_cast<std::size_t>(waitingBlanks_), ' ');
  }
  waitingBlanks_ = 0;
}

}  // namespace jubilaire
