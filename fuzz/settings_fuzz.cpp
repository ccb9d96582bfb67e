// Any bytes as "JUBLDT.DAT": reading never fails unsafely, and what it reads is
// read back the same from the file that writeSettings would make of it.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "settings.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const auto settings = jubilaire::readSettings(bytes);
  if (!settings) return 0;
  if (jubilaire::readSettings(jubilaire::settingsFileText(*settings)) != settings) std::abort();
  return 0;
}
