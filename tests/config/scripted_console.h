#pragma once

#include <deque>
#include <functional>
#include <stdexcept>
#include <string_view>
#include <vector>

#include "console.h"
#include "screen_text.h"

namespace jubilaire {

inline constexpr Key enterKey{13, enterScan};
inline constexpr Key tabKey{9, tabScan};
inline constexpr Key escapeKey{27, escapeScan};
inline constexpr Key backspaceKey{8, backspaceScan};
inline constexpr Key shiftTabKey{0, tabScan};
inline constexpr Key homeKey{0, homeScan};
inline constexpr Key upKey{0, upScan};
inline constexpr Key leftKey{0, leftScan};
inline constexpr Key rightKey{0, rightScan};
inline constexpr Key endKey{0, endScan};
inline constexpr Key downKey{0, downScan};
inline constexpr Key insertKey{0, insertScan};
inline constexpr Key deleteKey{0, deleteScan};
inline constexpr Key f1Key{0, f1Scan};

// Keys that are pressed together: after the first is read, the rest are waiting.
using Batch = std::vector<Key>;

inline Batch typed(std::string_view text) {
  Batch keys;
  for (const char c : text) keys.push_back(Key{static_cast<unsigned char>(c), 0});
  return keys;
}

// One batch per key: each is pressed only once the program waits for it.
inline std::vector<Batch> oneByOne(const Batch& keys) {
  std::vector<Batch> batches;
  for (const Key& key : keys) batches.push_back({key});
  return batches;
}

inline Batch operator+(Batch a, const Batch& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// A keyboard played from a script. The next batch is pressed when the program
// waits for a key and none is waiting; the script running out ends the input.
class ScriptedKeys : public KeySource {
 public:
  explicit ScriptedKeys(std::vector<Batch> batches, Batch typedAhead = {})
      : batches_(batches.begin(), batches.end()), waiting_(typedAhead.begin(), typedAhead.end()) {}

  bool keyWaiting() override { return !waiting_.empty(); }

  Key readKey() override {
    if (onRead) onRead();
    if (waiting_.empty()) {
      if (batches_.empty()) throw std::runtime_error("the key script ran out");
      waiting_.assign(batches_.front().begin(), batches_.front().end());
      batches_.pop_front();
    }
    const Key key = waiting_.front();
    waiting_.pop_front();
    return key;
  }

  std::size_t unread() const {
    std::size_t count = waiting_.size();
    for (const Batch& batch : batches_) count += batch.size();
    return count;
  }

  std::function<void()> onRead;

 private:
  std::deque<Batch> batches_;
  std::deque<Key> waiting_;
};

// Counts the beeps and keeps every screen handed over.
class RecordingDisplay : public Display {
 public:
  void present(const Screen& screen) override { screens.push_back(screen); }
  void beep() override { ++beeps; }

  std::vector<Screen> screens;
  int beeps = 0;
};

}  // namespace jubilaire
