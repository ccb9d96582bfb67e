/*
 * Holds the logo's rows and their colours, white down to red; both arrays are read with the same
 * index and must stay in step.
 */
#include "logo.h"

namespace jubilaire {

const std::array<std::string_view, 6> logoLines = {
    "▀▀▀█▀      █    ▄ █      ▄          ",
    "   █       █      █                 ",
    "   █  █  █ █▀▀▄ █ █ ▀▀▀▄ █ █▄▀▀ ▄▀▀▄",
    "   █  █  █ █  █ █ █  ▄▄█ █ █    █▄▄█",
    "   █  █  █ █  █ █ █ █  █ █ █    █   ",
    "▀▄▄▀  ▀▄▄█ █▄▄▀ █ █ ▀▄▄█ █ █    ▀▄▄█",
};

const std::array<int, 6> logoColors = {15, 15, 15, 14, 12, 4};

const std::string_view flourishCurl = "▄▀▀▀▀";

}  // namespace jubilaire
