#pragma once

#include <windows.h>

#include <deque>
#include <functional>
#include <optional>

#include "console.h"
#include "key_decoder.h"

namespace jubilaire {

// The PC key press of a console's key event, as the key decoder gives it for
// the same key on a terminal; nullopt for a key going up and for keys that have
// no PC key code here.
std::optional<Key> pcKeyOf(const KEY_EVENT_RECORD& record);

// Key presses typed on a Windows console, read as its input events; a change of
// the window's size calls `onResize`.
class ConsoleKeySource : public KeySource {
 public:
  ConsoleKeySource(HANDLE input, std::function<void()> onResize);

  bool keyWaiting() override;
  Key readKey() override;

 private:
  void readEvents();

  HANDLE input_;
  std::function<void()> onResize_;
  std::deque<Key> keys_;
};

// Key bytes from a pipe or a file, a script in which every key is pressed in
// its turn, so no key ever counts as waiting.
class ScriptKeySource : public KeySource {
 public:
  explicit ScriptKeySource(HANDLE input) : input_(input) {}

  bool keyWaiting() override { return false; }
  Key readKey() override;

 private:
  bool bytesArriveWithin(std::chrono::milliseconds timeout) const;
  void readBytes();

  HANDLE input_;
  KeyDecoder decoder_;
  std::deque<Key> keys_;
  bool ended_ = false;
};

}  // namespace jubilaire
