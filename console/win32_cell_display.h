#pragma once

#include <windows.h>

#include "console.h"

namespace jubilaire {

// Where a console has no virtual terminal processing (Windows before 10, Wine):
// the cells are written into the window's top left corner directly, with the
// cursor's place and shape.
class ConsoleCellDisplay : public Display {
 public:
  explicit ConsoleCellDisplay(HANDLE output) : output_(output) {}

  void present(const Screen& screen) override;
  void beep() override;

 private:
  HANDLE output_;
};

}  // namespace jubilaire
