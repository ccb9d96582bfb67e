/*
 * Rewrites a TOML text as pure ASCII in one pass, while recording how places in the result lead
 * back to the source. A small state machine tracks whether the current byte lies in code, a
 * comment or one of four kinds of quoted text, and each step either consumes input or stops with a
 * fault. Runs that stay as they are and replacements leave through separate writers, which share
 * the column bookkeeping of the current line. Ending a line files that bookkeeping, so the number
 * of filed lines also gives the line number for faults.
 */
#include "ascii_toml.h"

#include <cstdio>
#include <optional>

namespace jubilaire {

namespace {

enum class Within { Code, Comment, Basic, Literal, MultilineBasic, MultilineLiteral };

// The code point of the UTF-8 sequence at `at` and its length; nullopt for
// bytes that are not UTF-8.
std::optional<std::pair<char32_t, size_t>> decoded(std::string_view text, size_t at) {
  const auto byte = [&](size_t i) { return static_cast<unsigned char>(text[i]); };
  const unsigned char lead = byte(at);
  // A continuation byte (80 to BF) in the lead position gives length 0 and is refused.
  const size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 0;
  if (length == 0 || lead >= 0xF8 || at + length > text.size()) return std::nullopt;
  // Keeps the payload bits of the lead byte. For C3 A9 the mask is 0x1F, leaving 3; the loop then
  // makes (3 << 6) | 0x29 = 0xE9.
  char32_t code = lead & (0x7F >> length);
  for (size_t i = 1; i < length; ++i) {
    if ((byte(at + i) & 0xC0) != 0x80) return std::nullopt;
    code = (code << 6) | (byte(at + i) & 0x3F);
  }
  // The smallest code point that needs each length, indexed by length. C0 80 decodes to 0, below
  // 0x80, so such overlong forms are refused, as are surrogates.
  constexpr char32_t least[] = {0, 0, 0x80, 0x800, 0x10000};
  if (code < least[length] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return std::nullopt;
  return std::pair{code, length};
}

std::string escaped(char32_t code) {
  char text[16];
  std::snprintf(text, sizeof text, code > 0xFFFF ? "\\U%08X" : "\\u%04X", static_cast<unsigned>(code));
  return text;
}

class Converter {
 public:
  // A byte order mark, which some editors write first, is no column of its line.
  explicit Converter(std::string_view pack)
      : pack_(pack), at_(pack.starts_with(byteOrderMark) ? byteOrderMark.size() : 0) {}

  // Works once per converter, since the result is moved out at the end.
  std::variant<AsciiToml, AsciiTomlFault> convert() {
    while (at_ < pack_.size()) {
      if (const std::optional<AsciiTomlFault> fault = step()) return *fault;
    }
    // The last line has no newline to file it, so it is filed here; an empty pack still yields one
    // line.
    endLine();
    return std::move(out_);
  }

 private:
  std::string_view rest() const { return pack_.substr(at_); }

  // Copies `count` bytes of the pack as `written`.
  void emit(std::string_view written, size_t count) {
    if (written.size() != count || !moved_.empty()) {
      if (moved_.empty())
        for (int c = 1; c <= static_cast<int>(out_.toml.size() - lineStart_); ++c) moved_.push_back(c);
      for (size_t i = 0; i < written.size(); ++i) moved_.push_back(column_);
    }
    out_.toml += written;
    at_ += count;
    ++column_;
    if (written == "\n") endLine();
  }

  void endLine() {
    out_.originalColumns.push_back(std::move(moved_));
    moved_.clear();
    lineStart_ = out_.toml.size();
    column_ = 1;
  }

  void emitBytes(size_t count) {
    for (size_t i = 0; i < count; ++i) emit(pack_.substr(at_, 1), 1);
  }

  // How many bytes from here are ASCII and none of `stops`.
  size_t plainRun(std::string_view stops) const {
    size_t end = at_;
    while (end < pack_.size() && static_cast<unsigned char>(pack_[end]) < 0x80 &&
           stops.find(pack_[end]) == std::string_view::npos)
      ++end;
    return end - at_;
  }

  // Copies a run of ASCII bytes that stay as they are, in one piece.
  bool emitPlain(std::string_view stops) {
    // Does not end lines, so the stops passed in must include the newline.
    const size_t count = plainRun(stops);
    if (count == 0) return false;
    if (!moved_.empty())
      for (size_t i = 0; i < count; ++i) moved_.push_back(column_ + static_cast<int>(i));
    out_.toml.append(pack_.substr(at_, count));
    at_ += count;
    column_ += static_cast<int>(count);
    return true;
  }

  // A comment's words, which toml++ need not read: they end their line, so no
  // place after them moves.
  void skipComment() {
    const size_t count = plainRun("\n");
    at_ += count;
    column_ += static_cast<int>(count);
  }

  std::optional<AsciiTomlFault> step() {
    const unsigned char c = static_cast<unsigned char>(pack_[at_]);
    // Tested before the state, so code() and quoted() start on an ASCII byte.
    if (c >= 0x80) return nonAscii();
    switch (within_) {
      case Within::Code: return code();
      case Within::Comment:
        if (c == '\n') {
          within_ = Within::Code;
          emitBytes(1);
        } else {
          skipComment();
        }
        return std::nullopt;
      default: return quoted();
    }
  }

  std::optional<AsciiTomlFault> code() {
    if (emitPlain("\"'#\n")) return std::nullopt;
    if (rest().starts_with("\"\"\"") || rest().starts_with("'''")) {
      within_ = rest()[0] == '"' ? Within::MultilineBasic : Within::MultilineLiteral;
      // One quote for one quote: the change of kind moves no column.
      for (int i = 0; i < 3; ++i) emit("\"", 1);
    } else if (rest()[0] == '"' || rest()[0] == '\'') {
      within_ = rest()[0] == '"' ? Within::Basic : Within::Literal;
      emit("\"", 1);
    } else {
      if (rest()[0] == '#') within_ = Within::Comment;
      emitBytes(1);
    }
    return std::nullopt;
  }

  // Inside a quoted text: a literal one's backslashes and double quotes are
  // escaped, as it is written as a basic one.
  std::optional<AsciiTomlFault> quoted() {
    const bool literal = within_ == Within::Literal || within_ == Within::MultilineLiteral;
    const bool multiline = within_ == Within::MultilineBasic || within_ == Within::MultilineLiteral;
    const std::string_view close = multiline ? (literal ? "'''" : "\"\"\"") : (literal ? "'" : "\"");
    if (emitPlain("\\\"'\n")) return std::nullopt;
    // A newline also ends a single-line text that was never closed. It is copied without adding a
    // quote, so the text stays unclosed in the output.
    if (rest().starts_with(close) || (!multiline && rest()[0] == '\n')) {
      if (rest()[0] != '\n')
        for (size_t i = 0; i < close.size(); ++i) emit("\"", 1);
      within_ = Within::Code;
      if (rest().starts_with("\n") && !multiline) emitBytes(1);
      return std::nullopt;
    }
    if (!literal && rest()[0] == '\\') {
      if (at_ + 1 < pack_.size() && static_cast<unsigned char>(pack_[at_ + 1]) >= 0x80)
        return AsciiTomlFault{{line(), column_}, "an escape that TOML does not have"};
      // The escaped byte goes along with its backslash, so an escaped quote is not taken for the
      // closing one. Going byte by byte lets a newline after the backslash still end its line.
      emitBytes(at_ + 1 < pack_.size() ? 2 : 1);
    } else if (literal && (rest()[0] == '\\' || rest()[0] == '"')) {
      // Two bytes for one, both mapped to the same source column.
      emit(rest()[0] == '\\' ? "\\\\" : "\\\"", 1);
    } else {
      emitBytes(1);
    }
    return std::nullopt;
  }

  // In a comment the character is dropped, but it must still be valid UTF-8 and counts as one
  // column.
  std::optional<AsciiTomlFault> nonAscii() {
    const std::optional<std::pair<char32_t, size_t>> character = decoded(pack_, at_);
    if (!character) return AsciiTomlFault{{line(), column_}, "bytes that are not UTF-8"};
    switch (within_) {
      case Within::Code:
        return AsciiTomlFault{{line(), column_}, "a character beyond ASCII outside quotes and comments"};
      case Within::Comment:
        at_ += character->second;
        ++column_;
        break;
      default: emit(escaped(character->first), character->second);
    }
    return std::nullopt;
  }

  int line() const { return static_cast<int>(out_.originalColumns.size()) + 1; }

  static constexpr std::string_view byteOrderMark = "\xEF\xBB\xBF";

  std::string_view pack_;
  size_t at_;
  Within within_ = Within::Code;
  AsciiToml out_;
  // Source column of each output byte on the current line; empty until something moves.
  std::vector<int> moved_;
  size_t lineStart_ = 0;
  // Counts characters of the source from 1, not bytes.
  int column_ = 1;
};

}  // namespace

TextPlace AsciiToml::originalPlace(TextPlace place) const {
  if (place.line < 1 || static_cast<size_t>(place.line) > originalColumns.size()) return place;
  const std::vector<int>& columns = originalColumns[place.line - 1];
  // An empty entry means that nothing moved, so the place is returned unchanged.
  if (place.column < 1 || static_cast<size_t>(place.column) > columns.size()) return place;
  return {place.line, columns[place.column - 1]};
}

std::variant<AsciiToml, AsciiTomlFault> asciiToml(std::string_view pack) { return Converter(pack).convert(); }

}  // namespace jubilaire
