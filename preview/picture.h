#pragma once

#include <stdexcept>
#include <string>

#include "screen.h"

namespace jubilaire {

// Whether this build draws pictures: where libansilove was found, never on Windows.
extern const bool buildHasPictures;

// A picture that could not be drawn; the message is the cause.
struct PictureError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// The screen as a PNG of the PC's 80 x 25 text mode: cells of 8 x 16 pixels in the
// VGA font and palette, with blinking text shown steady. Throws PictureError.
std::string screenPicture(const Screen& screen);

}  // namespace jubilaire
