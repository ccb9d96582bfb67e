// Any bytes from a terminal, arriving in any pieces with pauses between them:
// decoding never fails unsafely, and a pause of the Escape timeout always leaves
// nothing held back.
#include <fuzzer/FuzzedDataProvider.h>

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "key_decoder.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  FuzzedDataProvider input(data, size);
  jubilaire::KeyDecoder decoder;
  while (input.remaining_bytes() > 0) {
    decoder.feed(input.ConsumeRandomLengthString(16));
    if (!input.ConsumeBool()) continue;
    const std::chrono::milliseconds idle{input.ConsumeIntegralInRange<int>(0, 100)};
    decoder.expire(idle);
    if (idle >= jubilaire::escapeTimeout && decoder.partial()) std::abort();
  }
  return 0;
}
