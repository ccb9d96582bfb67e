/*
 * Answers that pictures are missing, and throws PictureError for any screen.
 */
#include "picture.h"

namespace jubilaire {

const bool buildHasPictures = false;

std::string screenPicture(const Screen&) { throw PictureError("this build has no pictures"); }

}  // namespace jubilaire
