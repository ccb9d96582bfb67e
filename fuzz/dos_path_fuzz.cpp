// Any bytes as a DOS path: splitting never fails unsafely, refuses exactly the
// paths holding a NUL, and gives only non-empty names without separators.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "dos_path.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view path(reinterpret_cast<const char*>(data), size);
  const auto split = jubilaire::splitDosPath(path);
  if (split.has_value() == (path.find('\0') != std::string_view::npos)) std::abort();
  if (!split) return 0;
  for (const auto& name : split->names)
    if (name.empty() || name.find_first_of("\\/") != std::string_view::npos) std::abort();
  return 0;
}
