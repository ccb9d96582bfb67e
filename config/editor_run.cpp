/*
 * Runs the form in rounds: the fields are edited one after another, then the operator confirms
 * them, and a No leads to a restart or to quitting. Questions, help and progress share one message
 * row and the console's current colour, so the order of colour changes and prints matters. An
 * exception from a key read or from the save leaves runEditor at once, without the closing screen.
 */
#include "editor_run.h"

#include <cctype>
#include <cstdint>
#include <string>
#include <string_view>
#include <thread>

#include "colors.h"
#include "editor_screens.h"
#include "field_editor.h"
#include "form_fields.h"

namespace jubilaire {
namespace {

constexpr int blinkingWhite = blinking + white;

constexpr int messageRow = 20;
// An attribute byte, white on blue; not a colour number like blinkingWhite.
constexpr int fieldAttribute = blue * 16 + white;

void showMessage(Console& console, std::string_view text) {
  console.locate(messageRow, 1);
  centerText(console, text);
}

void clearMessage(Console& console) { showMessage(console, std::string(72, ' ')); }

Settings editFields(Console& console) {
  Settings settings;
  const FieldEditor editor(console);
  for (const FormField& field : formFields) {
    console.setColor(lightCyan, blue);
    showMessage(console, field.help);
    std::int16_t exitKey = 0;
    // The field's fills is a pointer to the member of Settings that it sets, so one loop serves
    // all the fields.
    settings.*field.fills = editor.edit(static_cast<std::int16_t>(field.row), formValueColumn,
                                        static_cast<std::int16_t>(field.length), fieldAttribute, field.offered,
                                        field.allowedChars, exitKey);
    console.setColor(lightGrey, blue);
    console.locate(field.row, formValueColumn);
    console.printLine(settings.*field.fills);
    console.setColor(lightCyan, blue);
    clearMessage(console);
  }
  return settings;
}

// Other keys are dropped without an echo or a sound.
char readAnswer(Console& console, std::string_view answers) {
  for (;;) {
    // The cast to unsigned char keeps characters above 127 from reaching toupper as negative
    // numbers, which is undefined.
    const char c = static_cast<char>(std::toupper(static_cast<unsigned char>(console.readChar()[0])));
    if (c != 0 && answers.find(c) != std::string_view::npos) return c;
  }
}

bool confirmed(Console& console, std::chrono::milliseconds pause) {
  console.setColor(lightGreen, blue);
  showMessage(console, "Is everything correct ? ");
  console.locate(messageRow, 52);
  const char answer = readAnswer(console, "YN");
  console.setColor(white);
  console.printLine(answer == 'Y' ? "Yes" : "No");
  // Presented before the sleep, so that the answer is on the screen during the pause.
  console.present();
  std::this_thread::sleep_for(pause);
  return answer == 'Y';
}

bool restartChosen(Console& console) {
  showMessage(console, std::string(58, ' '));
  console.locate(messageRow, 33);
  console.setColor(white);
  console.print("Q");
  console.setColor(lightGreen);
  console.print(")uit or ");
  console.setColor(white);
  console.print("R");
  console.setColor(lightGreen);
  console.printLine(")estart ? ");
  // The prompt's 20 characters fill columns 33 to 52, and printLine has moved the cursor on. This
  // puts it back on the prompt's last space.
  console.locate(messageRow, 52);
  return readAnswer(console, "QR") == 'R';
}

// "Saving..." blinks while the file is written. A save that fails takes it away
// before the terminal is restored.
void saveSettings(Console& console, const Settings& settings, const SaveSettings& save) {
  clearMessage(console);
  console.setColor(blinkingWhite, blue);
  showMessage(console, "Saving...");
  // Without this the message could not be counted on to show before the write begins.
  console.present();
  try {
    save(settings);
  } catch (...) {
    console.setColor(white, blue);
    clearMessage(console);
    throw;
  }
  console.setColor(lightGrey);
}

}  // namespace

void runEditor(Console& console, const SaveSettings& save, std::chrono::milliseconds pause) {
  drawFormScreen(console);
  for (;;) {
    // Each round starts from new Settings and the offered values, so a restart forgets what was
    // typed before.
    const Settings settings = editFields(console);
    if (confirmed(console, pause)) {
      saveSettings(console, settings, save);
      break;
    }
    // Quitting skips the save but still draws the closing screen.
    if (!restartChosen(console)) break;
  }
  drawClosingScreen(console);
  console.present();
}

}  // namespace jubilaire
