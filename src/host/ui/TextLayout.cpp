/*
 * Sets UTF-8 text into a box and yields a position for each visible letter. The text is decoded,
 * and each letter's advance is measured once in text sizes, so that the same numbers serve at
 * every size tried. The constructor then breaks lines again and again, shrinking and later
 * narrowing the letters until the lines fit or no step is left. Last, it walks the lines from the
 * top down and places the letters.
 */
#include "host/ui/TextLayout.h"

#include <bit>
#include <numeric>

#include "host/ui/Fonts.h"

namespace tenfold {
namespace {

constexpr char32_t kReplacement = 0xfffd;
constexpr float kNarrowest = 0.75f;
constexpr float kBaselineBelowMiddle = 0.36f;  // Centres capitals on their line.

// Covers the letters from begin up to, but not including, end. The space or line break that ended
// the line stays outside.
struct Line {
  std::size_t begin;
  std::size_t end;
  float width;  // In text sizes.
};

/// A paragraph that would end on a lone word takes one more down from the line above, if that stays the longer.
void AvoidLoneWord(const std::u32string& text, const std::vector<float>& advances, Line& above, Line& last) {
  // Only a line broken at a space can give up a word; after a line break or a split word the pair
  // stays as it is. A space within the last line means that it already has two words.
  if (text[above.end] != ' ' || text.find(' ', last.begin) < last.end) return;
  const std::size_t space = text.rfind(' ', above.end - 1);
  // Refuses a split that would empty the line above. The second test also catches npos, when that
  // line has no space at all.
  if (space <= above.begin || space >= above.end) return;

  const auto lineOf = [&](std::size_t begin, std::size_t end) {
    return Line{begin, end, std::accumulate(advances.begin() + begin, advances.begin() + end, 0.f)};
  };
  const Line shortened = lineOf(above.begin, space);
  const Line lengthened = lineOf(space + 1, last.end);
  // With advances of 1, "seven eight on" above "it" becomes "seven eight" (11) and "on it" (5).
  // "one two three" above "four" stays, since "three four" (10) would be longer than "one two"
  // (7).
  if (lengthened.width > shortened.width) return;
  above = shortened;
  last = lengthened;
}

/// Breaks at spaces, and inside a word only when it is wider than a whole line.
std::vector<Line> BreakLines(const std::u32string& text, const std::vector<float>& advances, float limit) {
  std::vector<Line> lines;
  Line line{0, 0, 0};
  std::optional<Line> upToSpace;
  // Runs one step past the end, which closes the last line just as a line break would. Even empty
  // text therefore gives one line.
  for (std::size_t i = 0; i <= text.size(); ++i) {
    if (i == text.size() || text[i] == '\n') {
      line.end = i;
      if (!lines.empty()) AvoidLoneWord(text, advances, lines.back(), line);
      lines.push_back(line);
      line = {i + 1, 0, 0};
      upToSpace.reset();
    } else if (text[i] == ' ') {
      // A space is not tested against the limit, since it drops out if the line breaks there.
      upToSpace = Line{line.begin, i, line.width};
      line.width += advances[i];
    } else if (line.width + advances[i] <= limit || i == line.begin) {
      line.width += advances[i];
    } else {
      lines.push_back(upToSpace.value_or(Line{line.begin, i, line.width}));
      line = {upToSpace ? upToSpace->end + 1 : i, 0, 0};
      upToSpace.reset();
      // Goes back to read the carried letters again. With advances of 1 and a limit of 5, "abc
      // defg" overflows at "e"; "abc" is stored and reading resumes at "d".
      i = line.begin - 1;
    }
  }
  return lines;
}

}  // namespace

std::u32string DecodeUtf8(std::string_view text) {
  std::u32string letters;
  for (std::size_t i = 0; i < text.size();) {
    const auto lead = static_cast<unsigned char>(text[i++]);
    // The leading ones give the sequence length: 0 for ASCII, 2 for 0xC3, and 1 for a stray
    // continuation byte, which is rejected below. 0xC3 0xA9 gives 3 << 6 | 0x29, or 0xE9.
    const int length = std::countl_one(lead);
    char32_t letter = lead & (0x7f >> length);
    int read = 1;
    for (; read < length && i < text.size() && (text[i] & 0xc0) == 0x80; ++read)
      letter = letter << 6 | (text[i++] & 0x3f);
    letters += length == 0 || (length >= 2 && length <= 4 && read == length) ? letter : kReplacement;
  }
  return letters;
}

std::string EncodeUtf8(std::u32string_view letters) {
  std::string text;
  for (const char32_t letter : letters) {
    // The number of continuation bytes. For 0xE9 it is 1, and the low byte of 0x7fc0 | 3 is the
    // lead byte 0xC3.
    const int tail = (letter >= 0x80) + (letter >= 0x800) + (letter >= 0x10000);
    text += static_cast<char>(tail == 0 ? letter : (0xff80 >> tail) | letter >> 6 * tail);
    for (int i = tail - 1; i >= 0; --i) text += static_cast<char>(0x80 | (letter >> 6 * i & 0x3f));
  }
  return text;
}

TextLayout::TextLayout(std::string_view utf8, const TextStyle& style, const Rect& box, Fonts& fonts) {
  const std::u32string text = DecodeUtf8(utf8);
  std::vector<float> advances(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] < ' ') continue;
    advances[i] = fonts.Advance(text[i], style.weight);
    if (i + 1 < text.size()) advances[i] += fonts.Kerning(text[i], text[i + 1], style.weight);
  }

  const glm::vec2 room = box.Size();
  const std::size_t ownLines = 1 + std::ranges::count(text, U'\n');
  std::vector<Line> lines;
  for (size = glm::vec2(style.size);;) {
    // The limit is in text sizes, like the advances: a box 100 wide holds 5 at size 20.
    lines = BreakLines(text, advances, room.x > 0 ? room.x / size.x : INFINITY);
    const float height = size.y * (1 + style.lineHeight * static_cast<float>(lines.size() - 1));
    // Without a height, any line beyond those the text breaks itself counts as overflow.
    overflows = room.y > 0 ? height > room.y : lines.size() > ownLines;
    if (!overflows) break;
    if (size.y > style.minSize) {
      // Both sides shrink together down to the smallest size; only then does the width alone give
      // way, in steps of 5% of the height. The added 0.01 keeps rounding errors from allowing one
      // step too many.
      size = glm::vec2(std::max(size.y - 1, style.minSize));
    } else if (size.x > size.y * (kNarrowest + 0.01f)) {
      size.x -= size.y * 0.05f;
    } else {
      break;
    }
  }

  const float step = size.y * style.lineHeight;
  const float height = size.y + step * static_cast<float>(lines.size() - 1);
  // The middle of the top line, as y grows upwards. In a box 100 high from 0, three lines of size
  // 20 at line height 1.25 take 70; centred, they start at 15 and this is 75.
  float middle = box.min.y + (room.y - height) * style.align.y + height - size.y / 2;
  for (const Line& line : lines) {
    const float width = line.width * size.x;
    glm::vec2 pen(box.min.x + (room.x - width) * style.align.x, middle - size.y * kBaselineBelowMiddle);
    const Rect covered{{pen.x, middle - size.y / 2}, {pen.x + width, middle + size.y / 2}};
    // The first covered line replaces the default extent, which is no part of the text.
    if (width > 0) extent = letters.empty() ? covered : extent.Union(covered);
    for (std::size_t i = line.begin; i < line.end; pen.x += advances[i++] * size.x) {
      if (text[i] > ' ') letters.push_back({text[i], pen});
    }
    middle -= step;
  }
}

}  // namespace tenfold
