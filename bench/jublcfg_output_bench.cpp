// Bytes JUBLCFG sends to a UTF-8 terminal: the whole form screen as the operator
// first sees it, and typing one character at the end of the first field's path.
#include <cstdio>
#include <stdexcept>
#include <vector>

#include "console.h"
#include "editor_run.h"
#include "renderer.h"

namespace {

constexpr std::size_t formBudget = 7000;
constexpr std::size_t keystrokeBudget = 24;

// What a terminal display would send at each present.
class CountingDisplay : public jubilaire::Display {
 public:
  void present(const jubilaire::Screen& screen) override { sent.push_back(renderer_.render(screen).size()); }
  void beep() override {}
  std::vector<std::size_t> sent;

 private:
  jubilaire::Renderer renderer_{true};
};

// Types one character, then ends the run.
class OneKey : public jubilaire::KeySource {
 public:
  bool keyWaiting() override { return false; }
  jubilaire::Key readKey() override {
    if (read_++ == 0) return jubilaire::Key{'X', 0};
    throw std::runtime_error("done");
  }

 private:
  int read_ = 0;
};

bool report(const char* what, std::size_t bytes, std::size_t budget) {
  std::printf("%-44s %5zu bytes (budget %zu: %s)\n", what, bytes, budget, bytes <= budget ? "met" : "MISSED");
  return bytes <= budget;
}

}  // namespace

int main() {
  CountingDisplay display;
  OneKey keys;
  jubilaire::Console console(&display, &keys);
  try {
    jubilaire::runEditor(console, [](const jubilaire::Settings&) {});
  } catch (const std::runtime_error&) {
  }
  if (display.sent.size() != 2) return 2;
  const bool form = report("whole form screen, first field ready:", display.sent[0], formBudget);
  const bool key = report("one character typed at the end of the path:", display.sent[1], keystrokeBudget);
  return form && key ? 0 : 1;
}
