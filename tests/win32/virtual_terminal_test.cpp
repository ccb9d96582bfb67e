#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>

#include "ansi_interpreter.h"
#include "console.h"
#include "editor_run.h"
#include "editor_screens.h"
#include "holiday_calendar.h"
#include "holiday_table.h"
#include "scripted_console.h"
#include "startup_screen.h"
#include "terminal_display.h"
#include "terminal_restore.h"
#include "undo_stack.h"
#include "win32_terminal_modes.h"
#include "win32_terminal_port.h"

namespace jubilaire {
namespace {

// A Windows 10 console with virtual terminal processing, as far as the display
// sees it: everything it is written, in UTF-16.
class RecordingConsole : public ConsoleWriter {
 public:
  explicit RecordingConsole(std::wstring& received) : received_(received) {}
  DWORD write(std::wstring_view text) override {
    received_ += text;
    return 0;
  }

 private:
  std::wstring& received_;
};

// A terminal as the POSIX side writes to one: the display's bytes as they are.
class RecordingTerminal : public TerminalPort {
 public:
  explicit RecordingTerminal(std::string& sent) : sent_(sent) {}
  bool drawn() const override { return true; }
  int write(std::string_view bytes) override {
    sent_ += bytes;
    return 0;
  }

 private:
  std::string& sent_;
};

// The terminal's bytes of what a console was written.
std::string utf8Of(std::wstring_view text) {
  const int size = static_cast<int>(text.size());
  std::string bytes(WideCharToMultiByte(CP_UTF8, 0, text.data(), size, nullptr, 0, nullptr, nullptr), '\0');
  WideCharToMultiByte(CP_UTF8, 0, text.data(), size, bytes.data(), static_cast<int>(bytes.size()), nullptr, nullptr);
  return bytes;
}

// What a program draws, from its first frame to the screen it ends with, and
// the session it draws in, if any.
struct Frames {
  const char* name;
  std::function<void(Console&)> draw;
  std::optional<SessionOptions> session;
};

const Frames programs[] = {
    {"TheForm",
     [](Console& console) {
       runEditor(
           console, [](const Settings&) {}, std::chrono::milliseconds(0));
     }},
    {"TheStartUpBox",
     [](Console& console) {
       showStartupScreen(console);
       console.present();
       showStatusLines(console, Settings{"C:\\BBS\\JUBLDT.ANS", "C:\\BBS\\JUBLDT.ASC", "", "Y"});
       console.present();
     }},
    {"AShownBulletin",
     [](Console& console) {
       std::string ansi;
       for (const std::string& line : findHoliday("07-01-2020")->bulletin(2020).lines.ansiLines) ansi += line + "\r\n";
       AnsiInterpreter(console).feed(ansi);
       console.present();
     },
     SessionOptions{.minimumColumns = Screen::columns, .minimumRows = Screen::rows, .alternateScreen = true}},
};

// Draws the frames on a display over `port`, with the form's keys, and ends.
void drawOn(std::unique_ptr<TerminalPort> port, const Frames& frames) {
  TerminalDisplay display(std::move(port));
  ScriptedKeys keys(oneByOne(Batch{enterKey, enterKey, enterKey, enterKey} + typed("y")));
  Console console(&display, &keys);
  frames.draw(console);
  display.finish(console.screen());
}

void PrintTo(const Frames& frames, std::ostream* out) { *out << frames.name; }

class VirtualTerminalPath : public testing::TestWithParam<Frames> {};

// The session's undos run at its end, after the display's last frame.
std::wstring receivedOnVirtualTerminal(const Frames& frames) {
  std::wstring received;
  UndoStack session;
  if (frames.session) takeVirtualTerminal(std::make_shared<RecordingConsole>(received), *frames.session, session);
  drawOn(std::make_unique<VirtualTerminalPort>(std::make_unique<RecordingConsole>(received)), frames);
  session.undoAll();
  return received;
}

// A POSIX session sends its screen of its own first and its restore last.
std::string sentByPosixSide(const Frames& frames) {
  std::string sent;
  drawOn(std::make_unique<RecordingTerminal>(sent), frames);
  if (!frames.session) return sent;
  const std::string_view first = frames.session->alternateScreen ? enterAlternateScreen : "";
  return std::string(first) + sent + restoreAtEnd(*frames.session);
}

TEST_P(VirtualTerminalPath, ReceivesWhatThePosixSideSends) {
  const std::string sent = sentByPosixSide(GetParam());
  ASSERT_NE(sent.find("\033[0m"), std::string::npos);
  EXPECT_EQ(utf8Of(receivedOnVirtualTerminal(GetParam())), sent);
}

INSTANTIATE_TEST_SUITE_P(Programs, VirtualTerminalPath, testing::ValuesIn(programs),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace jubilaire
