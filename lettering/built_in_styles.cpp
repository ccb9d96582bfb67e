/*
 * Finds a style by exact name in one fixed, ordered list.
 */
#include "built_in_styles.h"

#include "four_row_style.h"
#include "heavy_style.h"
#include "three_row_style.h"

namespace jubilaire {

std::span<const LetterStyle* const> builtInStyles() {
  // Static because the returned span only points at the array, which must outlive the call.
  static const LetterStyle* const styles[] = {&heavyStyle(), &fourRowStyle(), &threeRowStyle()};
  return styles;
}

const LetterStyle* builtInStyleNamed(std::string_view name) {
  for (const LetterStyle* style : builtInStyles()) {
    if (style->name == name) return style;
  }
  return nullptr;
}

}  // namespace jubilaire
