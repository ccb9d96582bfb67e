/*
 * Turns Windows input into key presses through one of two sources: a console's input events, or
 * the bytes of a pipe or file passed through the key decoder. Both collect keys in a queue that
 * readKey empties from the front, reading more only when it runs out. Ctrl-C travels through the
 * queue like other keys and becomes BreakKey when its turn comes.
 */
#include "win32_key_source.h"

#include <array>
#include <chrono>
#include <string_view>
#include <utility>
#include <vector>

#include "console_key_map.h"
#include "key_source.h"
#include "win32_console.h"

namespace jubilaire {
namespace {

constexpr unsigned char ctrlC = 3;

ConsoleKeyEvent keyEventOf(const KEY_EVENT_RECORD& record) {
  const DWORD state = record.dwControlKeyState;
  return ConsoleKeyEvent{.virtualKey = record.wVirtualKeyCode,
                         .scanCode = record.wVirtualScanCode,
                         .character = static_cast<char32_t>(record.uChar.UnicodeChar),
                         .shift = (state & SHIFT_PRESSED) != 0,
                         .control = (state & (LEFT_CTRL_PRESSED | RIGHT_CTRL_PRESSED)) != 0,
                         .alt = (state & (LEFT_ALT_PRESSED | RIGHT_ALT_PRESSED)) != 0};
}

// Needs a queue that is not empty. The key is removed before the throw, so a read after BreakKey
// goes on with the next key.
Key taken(std::deque<Key>& keys) {
  const Key key = keys.front();
  keys.pop_front();
  if (key.character == ctrlC) throw BreakKey();
  return key;
}

}  // namespace

std::optional<Key> pcKeyOf(const KEY_EVENT_RECORD& record) {
  if (!record.bKeyDown) return std::nullopt;
  return pcKeyOf(keyEventOf(record));
}

ConsoleKeySource::ConsoleKeySource(HANDLE input, std::function<void()> onResize)
    : input_(input), onResize_(std::move(onResize)) {}

bool ConsoleKeySource::keyWaiting() {
  // readEvents blocks without input, hence the count first. The loop goes on because a batch may
  // hold only key releases or resizes, which queue nothing.
  DWORD events = 0;
  while (keys_.empty() && GetNumberOfConsoleInputEvents(input_, &events) && events > 0) readEvents();
  return !keys_.empty();
}

Key ConsoleKeySource::readKey() {
  while (keys_.empty()) readEvents();
  return taken(keys_);
}

// Waits for at least one event.
void ConsoleKeySource::readEvents() {
  std::array<INPUT_RECORD, 64> records;
  DWORD count = 0;
  if (!ReadConsoleInputW(input_, records.data(), records.size(), &count)) throw EndOfInput();
  for (DWORD i = 0; i < count; ++i) {
    const INPUT_RECORD& record = records[i];
    // Runs in the middle of a read, including one started by keyWaiting.
    if (record.EventType == WINDOW_BUFFER_SIZE_EVENT && onResize_) onResize_();
    if (record.EventType != KEY_EVENT) continue;
    const std::optional<Key> key = pcKeyOf(record.Event.KeyEvent);
    if (!key) continue;
    // One record can stand for several presses of a held key: a count of 3 queues three keys.
    for (WORD repeat = 0; repeat < record.Event.KeyEvent.wRepeatCount; ++repeat) keys_.push_back(*key);
  }
}

// The start of a sequence waits at most the Escape timeout for its rest.
Key ScriptKeySource::readKey() {
  while (keys_.empty()) {
    // Checked only with the queue empty, so keys decoded before the end are still delivered.
    if (ended_) throw EndOfInput();
    if (decoder_.partial() && !bytesArriveWithin(escapeTimeout)) {
      // Tells the decoder that the full wait has passed, so it can settle a start whose rest did
      // not come.
      const std::vector<Key> keys = decoder_.expire(escapeTimeout);
      keys_.insert(keys_.end(), keys.begin(), keys.end());
      continue;
    }
    readBytes();
  }
  return taken(keys_);
}

// A file has its bytes at once; a pipe is watched until they come.
bool ScriptKeySource::bytesArriveWithin(std::chrono::milliseconds timeout) const {
  const auto end = std::chrono::steady_clock::now() + timeout;
  for (;;) {
    DWORD available = 0;
    // A failed peek, as on a file, also counts as arrival: the ReadFile that follows finds the
    // bytes or the end.
    if (!PeekNamedPipe(input_, nullptr, 0, nullptr, &available, nullptr) || available > 0) return true;
    if (std::chrono::steady_clock::now() >= end) return false;
    Sleep(5);
  }
}

void ScriptKeySource::readBytes() {
  char bytes[256];
  DWORD count = 0;
  if (!ReadFile(input_, bytes, sizeof bytes, &count, nullptr) || count == 0) {
    // A failed read counts as the end too. What the decoder still holds is settled now, as no more
    // bytes will follow.
    ended_ = true;
    const std::vector<Key> keys = decoder_.expire(escapeTimeout);
    keys_.insert(keys_.end(), keys.begin(), keys.end());
    return;
  }
  const std::vector<Key> keys = decoder_.feed(std::string_view(bytes, count));
  keys_.insert(keys_.end(), keys.begin(), keys.end());
}

std::unique_ptr<KeySource> openSessionKeys(int inputFd, std::function<void()> onRedraw) {
  const HANDLE input = win32::handleOf(inputFd);
  // Only a console reports resizes, so a script source has no use for onRedraw.
  if (win32::isConsole(input)) return std::make_unique<ConsoleKeySource>(input, std::move(onRedraw));
  return std::make_unique<ScriptKeySource>(input);
}

}  // namespace jubilaire
