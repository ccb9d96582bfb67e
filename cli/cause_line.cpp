/*
 * Joins the whole line in memory first, since separate insertions could reach an unbuffered stream
 * such as std::cerr piecemeal.
 */
#include "cause_line.h"

#include <string>

#include "shown_text.h"

namespace jubilaire {

void writeCause(std::ostream& err, std::string_view program, std::string_view cause) {
  const std::string line = std::string(program) + ": " + shownText(cause) + "\n";
  err.write(line.data(), static_cast<std::streamsize>(line.size()));
  err.flush();
}

}  // namespace jubilaire
