#pragma once

#include <termios.h>

namespace jubilaire {

// The terminal set up for showing one screen until a key: an alternate screen, and
// keys read one at a time without echo (Ctrl-C being one of them). Everything is
// undone when it goes, and by a signal that ends the program.
class KeyWait {
 public:
  KeyWait(int inputFd, int outputFd);
  ~KeyWait();
  KeyWait(const KeyWait&) = delete;
  KeyWait& operator=(const KeyWait&) = delete;

  void waitForKey() const;

 private:
  int inputFd_;
  int outputFd_;
  bool rawInput_ = false;
};

}  // namespace jubilaire
