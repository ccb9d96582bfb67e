// Any bytes as a TheDraw font file, the first choosing the font: reading
// refuses them with a cause or gives glyphs of the font's height, each row as
// wide as the others, and art drawn from them is a bulletin or a cause.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "font_fuzz_checks.h"
#include "thedraw_font.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  const std::string_view bytes(reinterpret_cast<const char*>(data) + 1, size - 1);
  try {
    jubilaire::checkReadStyle(jubilaire::theDrawStyle(bytes, data[0] % 4));
  } catch (const jubilaire::ArtError&) {
  }
  return 0;
}
