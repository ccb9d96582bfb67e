#include "terminal_restore.h"

namespace jubilaire {
namespace {

constexpr std::string_view resetString = "\033[0m\033[0 q\033[?25h";
constexpr std::string_view leaveAlternateScreen = "\033[?1049l";
constexpr std::string_view cancelSequence = "\x18";

// The rows below the form still hold its background: they are erased in the
// terminal's own colours, so that the shell's next line is in them too.
std::string freshLineBelow(int rows) { return rows > 0 ? "\033[" + std::to_string(rows) + ";1H\r\n\033[J" : "\r\n"; }

}  // namespace

std::string restoreAtEnd(const SessionOptions& options) {
  return std::string(resetString) + std::string(options.alternateScreen ? leaveAlternateScreen : "");
}

std::string restoreAtInterruption(const SessionOptions& options) {
  return std::string(cancelSequence) + std::string(resetString) +
         (options.alternateScreen ? std::string(leaveAlternateScreen) : freshLineBelow(options.minimumRows));
}

}  // namespace jubilaire
