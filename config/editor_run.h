#pragma once

#include <chrono>
#include <functional>

#include "console.h"
#include "settings.h"

namespace jubilaire {

using SaveSettings = std::function<void(const Settings&)>;

// Long enough to see the Yes or No echo of the confirmation.
inline constexpr std::chrono::milliseconds echoPause{400};

// The whole editing run: the form, the four fields, the confirmation, then saving
// with `save`, starting over or quitting, and the closing screen.
void runEditor(Console& console, const SaveSettings& save, std::chrono::milliseconds pause = echoPause);

}  // namespace jubilaire
