#pragma once

#include <chrono>
#include <deque>
#include <functional>
#include <vector>

#include "key_decoder.h"
#include "key_source.h"

namespace jubilaire {

// Whether key bytes that have arrived but are not yet read count as keys waiting.
// On a terminal they are keys typed ahead; in a script every key is pressed in
// its turn, so that discarding waiting keys cannot swallow the script.
enum class TypeAhead { Waiting, InTurn };

// Key presses read from a file descriptor: a terminal in raw mode, or a pipe of
// scripted key bytes. Ctrl-Z from a terminal stops the process group. A byte on `wakeFd`
// (when given) calls `onWake` while a read waits; the terminal session uses it
// to report a resize and a return from a stop.
class FdKeySource : public KeySource {
 public:
  FdKeySource(int fd, TypeAhead typeAhead, int wakeFd = -1, std::function<void()> onWake = {});

  bool keyWaiting() override;
  Key readKey() override;

 private:
  using Clock = std::chrono::steady_clock;

  void waitForInput(bool block);
  int pollTimeout(bool block) const;
  void readBytes();
  void take(const std::vector<Key>& keys);
  std::chrono::milliseconds idle() const;

  int fd_;
  TypeAhead typeAhead_;
  bool stopsOnCtrlZ_;
  int wakeFd_;
  std::function<void()> onWake_;
  KeyDecoder decoder_;
  std::deque<Key> keys_;
  Clock::time_point lastBytes_ = Clock::now();
  bool ended_ = false;
};

}  // namespace jubilaire
