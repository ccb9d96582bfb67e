#pragma once

#include <chrono>
#include <string>
#include <string_view>
#include <vector>

#include "key.h"

namespace jubilaire {

// How long an Escape byte waits for the rest of a key sequence before it counts
// as the Escape key (or, with one byte after it, as an Alt combination).
inline constexpr std::chrono::milliseconds escapeTimeout{100};

// Turns the bytes a terminal sends for key presses into PC key pairs. Pure: bytes
// and the time without new bytes go in, keys come out.
class KeyDecoder {
 public:
  // New bytes have arrived; returns every key they complete.
  std::vector<Key> feed(std::string_view bytes);
  // No byte has arrived for `idle`; once that reaches escapeTimeout the bytes held
  // back as the start of a sequence are taken as they stand.
  std::vector<Key> expire(std::chrono::milliseconds idle);
  // Whether bytes are held back waiting for the rest of a sequence.
  bool partial() const { return !pending_.empty(); }

 private:
  std::vector<Key> decodePending();

  std::string pending_;
};

}  // namespace jubilaire
