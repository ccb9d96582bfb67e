#include "posix_key_source.h"

#include <poll.h>
#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <string_view>
#include <system_error>
#include <utility>

#include "posix_terminal_modes.h"

namespace jubilaire {
namespace {

constexpr unsigned char ctrlC = 3;
constexpr unsigned char ctrlZ = 26;

void drain(int fd) {
  char bytes[64];
  while (read(fd, bytes, sizeof bytes) > 0) {
  }
}

}  // namespace

FdKeySource::FdKeySource(int fd, TypeAhead typeAhead, int wakeFd, std::function<void()> onWake)
    : fd_(fd), typeAhead_(typeAhead), stopsOnCtrlZ_(isatty(fd) == 1), wakeFd_(wakeFd), onWake_(std::move(onWake)) {}

// Bytes the terminal has already sent count as waiting keys. The start of a
// sequence is waited out (at most the Escape timeout): it may yet come to no key.
bool FdKeySource::keyWaiting() {
  if (typeAhead_ == TypeAhead::InTurn) return false;
  if (keys_.empty() && !ended_) waitForInput(false);
  while (keys_.empty() && decoder_.partial() && !ended_) waitForInput(true);
  return !keys_.empty();
}

Key FdKeySource::readKey() {
  while (keys_.empty()) {
    if (ended_) throw EndOfInput();
    waitForInput(true);
  }
  const Key key = keys_.front();
  keys_.pop_front();
  if (key.character == ctrlC) throw BreakKey();
  return key;
}

void FdKeySource::waitForInput(bool block) {
  pollfd fds[2] = {{fd_, POLLIN, 0}, {wakeFd_, POLLIN, 0}};
  const int ready = poll(fds, wakeFd_ < 0 ? 1 : 2, pollTimeout(block));
  if (ready < 0) {
    if (errno == EINTR) return;
    throw std::system_error(errno, std::generic_category(), "reading keys");
  }
  if (wakeFd_ >= 0 && (fds[1].revents & POLLIN)) {
    drain(wakeFd_);
    if (onWake_) onWake_();
  }
  if (fds[0].revents != 0) {
    readBytes();
  } else {
    take(decoder_.expire(idle()));
  }
}

// Without a sequence in progress a blocking wait has no end; with one it ends
// when the Escape timeout runs out.
int FdKeySource::pollTimeout(bool block) const {
  if (!block) return 0;
  if (!decoder_.partial()) return -1;
  const auto left = escapeTimeout - idle();
  return left.count() > 0 ? static_cast<int>(left.count()) : 0;
}

void FdKeySource::readBytes() {
  char bytes[256];
  const ssize_t count = read(fd_, bytes, sizeof bytes);
  if (count < 0 && errno == EINTR) return;
  if (count <= 0) {
    ended_ = true;
    take(decoder_.expire(escapeTimeout));
    return;
  }
  lastBytes_ = Clock::now();
  take(decoder_.feed(std::string_view(bytes, static_cast<std::size_t>(count))));
}

// Ctrl-Z on a terminal stops the program's whole job, as the terminal itself
// would outside raw mode, so that a script that started it stops too and the
// shell takes the terminal back.
void FdKeySource::take(const std::vector<Key>& keys) {
  for (const Key& key : keys) {
    if (stopsOnCtrlZ_ && key.character == ctrlZ) {
      stopAsCtrlZWould();
    } else {
      keys_.push_back(key);
    }
  }
}

std::chrono::milliseconds FdKeySource::idle() const {
  return std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - lastBytes_);
}

std::unique_ptr<KeySource> openSessionKeys(int inputFd, std::function<void()> onRedraw) {
  const TypeAhead typeAhead = isatty(inputFd) == 1 ? TypeAhead::Waiting : TypeAhead::InTurn;
  return std::make_unique<FdKeySource>(inputFd, typeAhead, redrawFd(), std::move(onRedraw));
}

}  // namespace jubilaire
