// Any bytes as a FIGlet or toilet font: reading refuses them with a cause or
// gives glyphs of the font's height, each row as wide as the others, and art
// drawn from them is a bulletin or a cause, never anything else.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "figlet_font.h"
#include "font_fuzz_checks.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  try {
    jubilaire::checkReadStyle(jubilaire::figletStyle(bytes));
  } catch (const jubilaire::ArtError&) {
  }
  return 0;
}
