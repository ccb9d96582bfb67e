/*
 * Turns a stream of bytes into calls on the console. Each byte goes through a three-state machine:
 * plain text is shown at once, while an escape sequence gathers its parameters until a final byte
 * runs it. The state, the parameters, the colours and the saved cursor stay in the object between
 * calls, which is why a sequence may be cut anywhere.
 */
#include "ansi_interpreter.h"

#include <algorithm>
#include <charconv>
#include <limits>
#include <system_error>
#include <vector>

#include "colors.h"

namespace jubilaire {

namespace {

constexpr char escape = '\033';
constexpr char carriageReturn = 13;
constexpr char lineFeed = 10;

// An empty field gives -1, so "5;;7" becomes 5, -1, 7 and an empty text becomes a single -1. A
// number too large for an int becomes the largest int, which the cursor methods then clamp to the
// screen.
std::vector<int> numbersIn(std::string_view text) {
  std::vector<int> numbers;
  while (true) {
    const size_t end = std::min(text.find(';'), text.size());
    int value = -1;
    if (std::from_chars(text.data(), text.data() + end, value).ec == std::errc::result_out_of_range)
      value = std::numeric_limits<int>::max();
    numbers.push_back(end == 0 ? -1 : value);
    if (end == text.size()) return numbers;
    text.remove_prefix(end + 1);
  }
}

}  // namespace

AnsiInterpreter::AnsiInterpreter(Console& console) : console_(console) {}

void AnsiInterpreter::feed(std::string_view bytes) {
  for (const char byte : bytes) feedByte(byte);
}

void AnsiInterpreter::feedByte(char byte) {
  switch (state_) {
    case State::Text:
      if (byte == escape) {
        state_ = State::Escape;
      } else {
        showByte(byte);
      }
      return;
    case State::Escape:
      // An escape without '[' after it is dropped together with the byte that followed.
      state_ = byte == '[' ? State::Sequence : State::Text;
      parameters_.clear();
      return;
    case State::Sequence:
      if (byte >= 0x20 && byte <= 0x3F) {
        // Bytes past the 64th are swallowed but not kept, so an endless sequence cannot grow the
        // string.
        if (parameters_.size() < 64) parameters_ += byte;
        return;
      }
      state_ = State::Text;
      if (byte >= 0x40 && byte <= 0x7E) {
        // One other character, such as the '?' in "?25", drops the whole sequence.
        if (parameters_.find_first_not_of("0123456789;") == std::string::npos) runSequence(byte);
      } else {
        showByte(byte);
      }
      return;
  }
}

void AnsiInterpreter::showByte(char byte) {
  const Screen& screen = console_.screen();
  if (byte == carriageReturn) {
    console_.locate(1);
  } else if (byte == lineFeed) {
    // Taken before printLine and put back after it, so a line feed alone moves down in the same
    // column.
    const int column = screen.cursorColumn;
    console_.printLine();
    console_.locate(column);
  } else {
    console_.print(std::string_view(&byte, 1));
  }
}

void AnsiInterpreter::runSequence(char final) {
  const Screen& screen = console_.screen();
  switch (final) {
    case 'C': return cursorForward(parameter(0, 1));
    case 'D': return cursorForward(-parameter(0, 1));
    case 'H':
    case 'f': return cursorPosition(parameter(0, 1), parameter(1, 1));
    case 's':
      savedRow_ = screen.cursorRow;
      savedColumn_ = screen.cursorColumn;
      return;
    case 'u': return cursorPosition(savedRow_, savedColumn_);
    case 'J':
      if (parameter(0, 0) == 2) console_.clear();
      return;
    case 'm': return selectGraphics();
  }
}

// The cursor stops at the screen's edges; it never wraps.
void AnsiInterpreter::cursorForward(int count) {
  const int column = console_.screen().cursorColumn;
  // The sum is made in long long because count can be the largest int, and adding the column to
  // that would overflow an int.
  console_.locate(static_cast<int>(std::clamp<long long>(static_cast<long long>(column) + count, 1, Screen::columns)));
}

void AnsiInterpreter::cursorPosition(int row, int column) {
  console_.locate(std::clamp(row, 1, Screen::rows), std::clamp(column, 1, Screen::columns));
}

// Codes take effect in order: "0;1;33" resets to 7 on 0, turns bright on, then takes
// ansiColourNumbers[3] as the foreground. A sequence without parameters yields one -1 and so
// counts as a reset.
void AnsiInterpreter::selectGraphics() {
  for (const int code : numbersIn(parameters_)) {
    if (code <= 0) {
      foreground_ = 7;
      background_ = 0;
      bright_ = false;
    } else if (code == 1) {
      bright_ = true;
    } else if (code >= 30 && code <= 37) {
      foreground_ = ansiColourNumbers[code - 30];
    } else if (code >= 40 && code <= 47) {
      background_ = ansiColourNumbers[code - 40];
    }
  }
  applyColours();
}

void AnsiInterpreter::applyColours() { console_.setColor(foreground_ + (bright_ ? 8 : 0), background_); }

// A missing or empty parameter takes the sequence's default.
int AnsiInterpreter::parameter(size_t index, int fallback) const {
  const std::vector<int> numbers = numbersIn(parameters_);
  return index < numbers.size() && numbers[index] >= 0 ? numbers[index] : fallback;
}

}  // namespace jubilaire
