#include "win32_console.h"

#include <io.h>

#include <atomic>
#include <string>
#include <utility>

#include "terminal_restore.h"

namespace jubilaire::win32 {
namespace {

struct SavedConsole {
  HANDLE output = INVALID_HANDLE_VALUE;
  DWORD outputMode = 0;
  WORD attributes = 0x07;
  CONSOLE_CURSOR_INFO cursor{};
  HANDLE input = INVALID_HANDLE_VALUE;
  DWORD inputMode = 0;
  bool inputChanged = false;
  bool virtualTerminal = false;
  std::string interruptionRestore;
};

SavedConsole saved;
int uses = 0;
std::atomic<bool> restored{true};

void restoreOutput() {
  if (!saved.virtualTerminal) SetConsoleTextAttribute(saved.output, saved.attributes);
  SetConsoleCursorInfo(saved.output, &saved.cursor);
  SetConsoleMode(saved.output, saved.outputMode);
}

void restoreAll() {
  if (restored.exchange(true)) return;
  restoreInput();
  restoreOutput();
}

// Ctrl-C is a key while keys are raw, as a console without processed input gives
// it; a console that makes it an event anyway has it put back among the keys.
bool ctrlCAsKey() {
  INPUT_RECORD record{};
  record.EventType = KEY_EVENT;
  record.Event.KeyEvent.bKeyDown = TRUE;
  record.Event.KeyEvent.wRepeatCount = 1;
  record.Event.KeyEvent.wVirtualKeyCode = 'C';
  record.Event.KeyEvent.wVirtualScanCode = 46;
  record.Event.KeyEvent.uChar.UnicodeChar = 3;
  record.Event.KeyEvent.dwControlKeyState = LEFT_CTRL_PRESSED;
  DWORD written = 0;
  return WriteConsoleInputW(saved.input, &record, 1, &written) && written == 1;
}

// Runs on a thread of its own; the default handler then ends the program.
BOOL WINAPI endOnControlEvent(DWORD event) {
  if (restored.load()) return FALSE;
  if (event == CTRL_C_EVENT && saved.inputChanged && ctrlCAsKey()) return TRUE;
  if (saved.virtualTerminal) writeAll(saved.output, saved.interruptionRestore);
  restoreAll();
  return FALSE;
}

void saveOutput(HANDLE output) {
  saved.output = output;
  GetConsoleMode(output, &saved.outputMode);
  CONSOLE_SCREEN_BUFFER_INFO info{};
  if (GetConsoleScreenBufferInfo(output, &info)) saved.attributes = info.wAttributes;
  GetConsoleCursorInfo(output, &saved.cursor);
}

// Wine's console takes the mode but does not keep to the sequences' meaning.
bool underWine() {
  const HMODULE ntdll = GetModuleHandleW(L"ntdll.dll");
  return ntdll && GetProcAddress(ntdll, "wine_get_version");
}

// The renderer counts on a terminal's wrap: a write into column 80 leaves the
// cursor there until the next character, which the console does with automatic
// returns turned off.
void changeOutput(HANDLE output) {
  const DWORD mode =
      saved.outputMode | ENABLE_PROCESSED_OUTPUT | ENABLE_VIRTUAL_TERMINAL_PROCESSING | DISABLE_NEWLINE_AUTO_RETURN;
  saved.virtualTerminal = !underWine() && SetConsoleMode(output, mode) != 0;
}

}  // namespace

HANDLE handleOf(int fd) { return reinterpret_cast<HANDLE>(_get_osfhandle(fd)); }

bool isConsole(HANDLE handle) {
  DWORD mode = 0;
  return handle != INVALID_HANDLE_VALUE && GetConsoleMode(handle, &mode) != 0;
}

bool beginConsoleUse(HANDLE output) {
  if (!isConsole(output)) return false;
  if (uses++ > 0) return true;
  saveOutput(output);
  saved.interruptionRestore = restoreAtInterruption({});
  restored = false;
  SetConsoleCtrlHandler(endOnControlEvent, TRUE);
  changeOutput(output);
  return true;
}

void endConsoleUse() {
  if (uses == 0 || --uses > 0) return;
  restoreAll();
  SetConsoleCtrlHandler(endOnControlEvent, FALSE);
}

bool virtualTerminal() { return saved.virtualTerminal; }

// Ctrl-C arrives as a key, and a change of the window's size as an event.
void enterRawInput(HANDLE input) {
  DWORD mode = 0;
  if (!GetConsoleMode(input, &mode)) return;
  saved.input = input;
  saved.inputMode = mode;
  saved.inputChanged = true;
  SetConsoleMode(input, ENABLE_WINDOW_INPUT | ENABLE_EXTENDED_FLAGS | (mode & ENABLE_QUICK_EDIT_MODE));
}

void restoreInput() {
  if (!saved.inputChanged) return;
  saved.inputChanged = false;
  SetConsoleMode(saved.input, saved.inputMode);
}

void setInterruptionRestore(std::string restore) { saved.interruptionRestore = std::move(restore); }

std::wstring utf16Of(std::string_view utf8) {
  const int size = static_cast<int>(utf8.size());
  std::wstring text(MultiByteToWideChar(CP_UTF8, 0, utf8.data(), size, nullptr, 0), L'\0');
  MultiByteToWideChar(CP_UTF8, 0, utf8.data(), size, text.data(), static_cast<int>(text.size()));
  return text;
}

DWORD writeToConsole(HANDLE console, std::wstring_view text) {
  std::wstring_view rest = text;
  while (!rest.empty()) {
    DWORD written = 0;
    const DWORD count = rest.size() > 16384 ? 16384 : static_cast<DWORD>(rest.size());
    if (!WriteConsoleW(console, rest.data(), count, &written, nullptr)) return GetLastError();
    if (written == 0) return ERROR_WRITE_FAULT;
    rest.remove_prefix(written);
  }
  return 0;
}

DWORD writeAll(HANDLE handle, std::string_view bytes) {
  if (isConsole(handle)) return writeToConsole(handle, utf16Of(bytes));
  while (!bytes.empty()) {
    DWORD written = 0;
    const DWORD size = bytes.size() > 65536 ? 65536 : static_cast<DWORD>(bytes.size());
    if (!WriteFile(handle, bytes.data(), size, &written, nullptr)) return GetLastError();
    if (written == 0) return ERROR_DISK_FULL;
    bytes.remove_prefix(written);
  }
  return 0;
}

}  // namespace jubilaire::win32
