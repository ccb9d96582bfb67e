#pragma once

#include <array>
#include <string>
#include <string_view>

#include "settings.h"

namespace jubilaire {

// The column where every field's value starts.
inline constexpr int formValueColumn = 40;

// One row of the form: its label, the field the operator edits there and the
// setting it fills. Every pass offers `offered`, whatever was saved before.
struct FormField {
  int row;
  std::string_view label;
  std::string Settings::*fills;
  int length;
  std::string_view offered;
  int offeredColor;  // on the form screen, before editing starts
  std::string_view allowedChars;
  std::string_view help;
};

extern const std::array<FormField, 4> formFields;

}  // namespace jubilaire
