#include "pack_rip.h"

#include "colors.h"
#include "cp437.h"
#include "holiday_bulletin.h"
#include "pack_bulletin.h"
#include "rip_commands.h"
#include "rip_contrast.h"

#include <algorithm>
#include <optional>

namespace jubilaire {

namespace {

constexpr int cellWidth = 8;
constexpr int cellHeight = 14;
constexpr int screenWidth = 640;
constexpr int panelTop = 5;
constexpr int panelBottom = 103;  // as ripFrameLine draws it
constexpr int lowestPanelBottom = 344;
constexpr int gap = 6;

// A stroke font at its largest size here, with the width and height (in
// quarter pixels a size step) that its letters take on the terminal on
// average, which is what centring and fitting go by.
struct StrokeFont {
  int font;
  int largestSize;
  int quarterWidth;
  int quarterHeight;
};
constexpr StrokeFont headlineFont{1, 2, 22, 40};
constexpr StrokeFont textLineFont{2, 4, 7, 12};
constexpr StrokeFont titleFont{10, 5, 32, 52};

struct StrokeText {
  int font;
  int size;
  int charWidth;
  int height;
};

// The largest size at which a text of `characters` fits across the panel.
StrokeText fitting(const StrokeFont& font, std::size_t characters) {
  const auto at = [&font](int size) {
    return StrokeText{font.font, size, font.quarterWidth * size / 4, font.quarterHeight * size / 4};
  };
  int size = font.largestSize;
  while (size > 1 && static_cast<int>(characters) * at(size).charWidth > screenWidth - 40) --size;
  return at(size);
}

// The part of an 8 x 14 cell a character covers, and the fill pattern that
// comes nearest its density: ░ a quarter (cross-hatch), ▒ a half (interleave),
// ▓ three quarters (as near to solid as to a half, drawn solid so that the
// letter stays whole).
struct CellShape {
  std::string_view character;
  int x0, y0, x1, y1;
  int pattern;
};
constexpr CellShape cellShapes[] = {
    {"█", 0, 0, 7, 13, 1}, {"▀", 0, 0, 7, 6, 1},  {"▄", 0, 7, 7, 13, 1}, {"▌", 0, 0, 3, 13, 1},
    {"▐", 4, 0, 7, 13, 1}, {"░", 0, 0, 7, 13, 8}, {"▒", 0, 0, 7, 13, 9}, {"▓", 0, 0, 7, 13, 1},
};

const CellShape* shapeOf(const std::string& character) {
  const auto* shape = std::ranges::find(cellShapes, character, &CellShape::character);
  return shape == std::end(cellShapes) ? nullptr : shape;
}

struct Bar {
  int x0, y0, x1, y1;
  int pattern;
  int colour;
};

// Joins a bar to the one before it where they meet side by side in one fill.
void addBar(std::vector<Bar>& bars, const Bar& bar) {
  if (!bars.empty()) {
    Bar& last = bars.back();
    if (last.y0 == bar.y0 && last.y1 == bar.y1 && last.pattern == bar.pattern && last.colour == bar.colour &&
        last.x1 + 1 == bar.x0) {
      last.x1 = bar.x1;
      return;
    }
  }
  bars.push_back(bar);
}

std::vector<Bar> rowBars(const std::vector<ArtCell>& cells, int left, int top) {
  std::vector<Bar> backgrounds;
  std::vector<Bar> marks;
  for (std::size_t i = 0; i < cells.size(); ++i) {
    const int x = left + static_cast<int>(i) * cellWidth;
    if (cells[i].background != 0) {
      addBar(backgrounds, {x, top, x + cellWidth - 1, top + cellHeight - 1, 1, cells[i].background});
    }
    if (const CellShape* shape = shapeOf(cells[i].character)) {
      addBar(marks, {x + shape->x0, top + shape->y0, x + shape->x1, top + shape->y1, shape->pattern, cells[i].colour});
    }
  }
  backgrounds.insert(backgrounds.end(), marks.begin(), marks.end());
  return backgrounds;
}

std::string textStyle(const StrokeText& text) { return "|Y" + megaNum(text.font) + "00" + megaNum(text.size) + "00"; }

int centredX(std::size_t characters, int charWidth) {
  return std::max(panelTop + 3, (screenWidth - static_cast<int>(characters) * charWidth) / 2);
}

void addText(std::vector<std::string>& commands, const std::string& cp437, int y, const StrokeText& style) {
  commands.push_back(ripTextCommand(centredX(cp437.size(), style.charWidth), y, cp437));
}

// The bars, in as few fill style changes as their colours allow.
void addArt(std::vector<std::string>& commands, const std::vector<std::vector<ArtCell>>& art, int top) {
  const std::size_t width = art.empty() ? 0 : art.front().size();
  const int left = (screenWidth - static_cast<int>(width) * cellWidth) / 2;
  std::optional<std::pair<int, int>> fill;
  for (std::size_t row = 0; row < art.size(); ++row) {
    for (const Bar& bar : rowBars(art[row], left, top + static_cast<int>(row) * cellHeight)) {
      if (fill != std::pair{bar.pattern, bar.colour}) {
        commands.push_back("|S" + megaNum(bar.pattern) + megaNum(bar.colour));
        fill = std::pair{bar.pattern, bar.colour};
      }
      commands.push_back("|B" + megaNum(bar.x0) + megaNum(bar.y0) + megaNum(bar.x1) + megaNum(bar.y1));
    }
  }
}

std::vector<std::string> frameCommands(int bottom, int panel) {
  return {"|S01" + megaNum(panel), "|B0505HM" + megaNum(bottom), "|=00000001", "|c0F",
          "|R0404HN" + megaNum(bottom + 1)};
}

// The colours drawn straight on the panel: the texts', and each art cell's
// background, or on black its character's colour (black cells are not painted).
std::vector<int> coloursOnPanel(const PackRipContent& content) {
  std::vector<int> colours;
  if (!content.headline.empty()) colours.push_back(content.headlineColour);
  if (content.art.empty() && !content.words.empty()) colours.push_back(content.titleColour);
  if (std::ranges::any_of(content.textLines, [](const std::string& line) { return !line.empty(); })) {
    colours.push_back(content.textColour);
  }
  for (const auto& row : content.art) {
    for (const ArtCell& cell : row) {
      if (cell.background != black) {
        colours.push_back(cell.background);
      } else if (shapeOf(cell.character) != nullptr) {
        colours.push_back(cell.colour);
      }
    }
  }
  return colours;
}

}  // namespace

int mostRipArtRows() {
  const StrokeText headline = fitting(headlineFont, 0);
  const StrokeText textLine = fitting(textLineFont, 0);
  const int above = panelTop + gap + headline.height + gap;
  const int below = 4 * (gap + textLine.height) + gap;
  return (lowestPanelBottom - above - below) / cellHeight;
}

bool drawnAsBars(const std::string& character) { return character == " " || shapeOf(character) != nullptr; }

std::vector<std::string> packRipLines(const PackRipContent& content) {
  std::vector<std::string> body;
  int y = panelTop + gap;
  if (!content.headline.empty()) {
    const std::string headline = toCp437(content.headline);
    const StrokeText style = fitting(headlineFont, headline.size());
    body.push_back("|c" + megaNum(content.headlineColour));
    body.push_back(textStyle(style));
    addText(body, headline, y, style);
    y += style.height + gap;
  }
  if (!content.art.empty()) {
    addArt(body, content.art, y);
    y += static_cast<int>(content.art.size()) * cellHeight;
  } else if (!content.words.empty()) {
    const std::string words = toCp437(content.words);
    const StrokeText title = fitting(titleFont, words.size());
    body.push_back("|c" + megaNum(content.titleColour));
    body.push_back(textStyle(title));
    addText(body, words, y, title);
    y += title.height;
  }
  if (!content.textLines.empty()) {
    body.push_back("|c" + megaNum(content.textColour));
    const auto longest = std::ranges::max(content.textLines, {}, [](const std::string& line) { return line.size(); });
    const StrokeText style = fitting(textLineFont, toCp437(longest).size());
    body.push_back(textStyle(style));
    for (const std::string& line : content.textLines) {
      y += gap;
      addText(body, toCp437(line), y, style);
      y += style.height;
    }
  }
  const int bottom = std::max(panelBottom, y + gap);
  if (bottom > lowestPanelBottom) {
    throw ArtError("the art and its texts are " + std::to_string(bottom - panelTop) +
                   " pixels tall; the RIP screen holds " + std::to_string(lowestPanelBottom - panelTop));
  }
  std::vector<std::string> commands = frameCommands(bottom, ripPanelColour(coloursOnPanel(content)));
  commands.insert(commands.end(), body.begin(), body.end());
  commands.insert(commands.end(), {"|#", "|#", "|#"});
  return ripLines(commands);
}

}  // namespace jubilaire
