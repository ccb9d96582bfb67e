#include "win32_console_streams.h"

#include <windows.h>

#include <array>
#include <cstdio>
#include <iostream>
#include <streambuf>
#include <string>
#include <string_view>

#include "win32_console.h"

namespace jubilaire {
namespace {

// How many bytes of `text` end on a whole UTF-8 character: a character cut off
// at the end waits for its other bytes.
std::size_t wholeCharacters(std::string_view text) {
  for (std::size_t back = 1; back <= 3 && back <= text.size(); ++back) {
    const auto byte = static_cast<unsigned char>(text[text.size() - back]);
    if ((byte & 0xC0) == 0x80) continue;
    const std::size_t length = byte >= 0xF0 ? 4 : byte >= 0xE0 ? 3 : byte >= 0xC0 ? 2 : 1;
    return length > back ? text.size() - back : text.size();
  }
  return text.size();
}

// The line ends a text-mode stream would have written.
std::string withCrLf(std::string_view text) {
  std::string lines;
  lines.reserve(text.size());
  for (const char c : text) {
    if (c == '\n') lines += '\r';
    lines += c;
  }
  return lines;
}

class ConsoleBuffer : public std::streambuf {
 public:
  explicit ConsoleBuffer(HANDLE console) : console_(console) { setp(buffer_.data(), buffer_.data() + buffer_.size()); }

 protected:
  int_type overflow(int_type c) override {
    if (sync() != 0) return traits_type::eof();
    if (traits_type::eq_int_type(c, traits_type::eof())) return traits_type::not_eof(c);
    *pptr() = traits_type::to_char_type(c);
    pbump(1);
    return c;
  }

  int sync() override {
    const std::string_view pending(pbase(), static_cast<std::size_t>(pptr() - pbase()));
    const std::size_t whole = wholeCharacters(pending);
    const DWORD error = win32::writeToConsole(console_, win32::utf16Of(withCrLf(pending.substr(0, whole))));
    const std::string rest(pending.substr(whole));
    setp(buffer_.data(), buffer_.data() + buffer_.size());
    rest.copy(pptr(), rest.size());
    pbump(static_cast<int>(rest.size()));
    return error == 0 ? 0 : -1;
  }

 private:
  HANDLE console_;
  std::array<char, 4096> buffer_{};
};

// Never destroyed: the streams are flushed once more after every static object is.
void onConsole(std::ostream& stream, std::FILE* file, int fd) {
  const HANDLE handle = win32::handleOf(fd);
  if (!win32::isConsole(handle)) return;
  std::fflush(file);
  stream.rdbuf(new ConsoleBuffer(handle));
}

}  // namespace

void writeTextToConsolesAsUnicode() {
  onConsole(std::cout, stdout, 1);
  onConsole(std::cerr, stderr, 2);
}

}  // namespace jubilaire
