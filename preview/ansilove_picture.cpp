#include "picture.h"

#include <ansilove.h>
#include <sys/mman.h>

#include <cstdint>
#include <utility>

namespace jubilaire {

const bool buildHasPictures = true;

namespace {

constexpr unsigned char blinkBit = 0x80;

// The text mode's video memory, each cell's character and then its attribute, in a
// mapping of its own, since libansilove unmaps its input when it is done.
class VideoMemory {
 public:
  explicit VideoMemory(const Screen& screen)
      : size_(screen.cells.size() * 2),
        bytes_(mmap(nullptr, size_, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0)) {
    if (bytes_ == MAP_FAILED) throw PictureError("no memory for the picture");
    auto* byte = static_cast<unsigned char*>(bytes_);
    for (const Cell& cell : screen.cells) {
      *byte++ = cell.character;
      *byte++ = cell.attribute & ~blinkBit;
    }
  }
  std::size_t size() const { return size_; }
  // The mapping, handed to libansilove to unmap.
  void* release() { return std::exchange(bytes_, MAP_FAILED); }
  ~VideoMemory() {
    if (bytes_ != MAP_FAILED) munmap(bytes_, size_);
  }

 private:
  std::size_t size_;
  void* bytes_;
};

// A libansilove context, cleaned on every way out.
class Rendering {
 public:
  Rendering() { ansilove_init(&context_, &options_); }
  ~Rendering() { ansilove_clean(&context_); }

  std::string png(VideoMemory& memory) {
    context_.length = memory.size();
    context_.maplen = memory.size();
    context_.buffer = static_cast<std::uint8_t*>(memory.release());
    options_.columns = Screen::columns;
    options_.font = ANSILOVE_FONT_CP437;
    options_.bits = 8;
    options_.icecolors = false;
    if (ansilove_binary(&context_, &options_) != 0) throw PictureError(ansilove_error(&context_));
    if (!context_.png.buffer) throw PictureError("libgd made no PNG of the screen");
    return std::string(reinterpret_cast<const char*>(context_.png.buffer), context_.png.length);
  }

 private:
  ansilove_ctx context_;
  ansilove_options options_;
};

}  // namespace

std::string screenPicture(const Screen& screen) {
  VideoMemory memory(screen);
  return Rendering().png(memory);
}

}  // namespace jubilaire
