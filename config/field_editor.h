#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "console.h"

namespace jubilaire {

// The one-line input field of the form, working on screen cells and raw keys.
class FieldEditor {
 public:
  explicit FieldEditor(Console& console) : console_(console) {}

  // Shows `defaultText` in a field of `length` cells at (row, column) and lets the
  // operator edit it until Enter, Tab, Shift-Tab or Escape. Returns the text
  // without trailing blanks; `exitKey` gets the key's code, or 0 for an empty
  // result. The console's current colour is left as it was.
  std::string edit(std::int16_t row, std::int16_t column, std::int16_t length, std::int16_t attribute,
                   std::string_view defaultText, std::string_view allowedChars, std::int16_t& exitKey) const;

 private:
  Console& console_;
};

}  // namespace jubilaire
