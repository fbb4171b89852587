/*
 * Works on whole images of four bytes per pixel whose colours are premultiplied by alpha. Pixels
 * are loaded as floats from 0 to 255, changed, and stored through one function that keeps each
 * colour within its alpha. Laying images over each other goes through Cover, and colour changes go
 * through Recolour, which divides the alpha out first. Blurring and clipping work on the bytes
 * directly, which premultiplied colours allow.
 */
#include "host/ui/pictures/ImageEffects.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace tenfold::effects {
namespace {

constexpr int kAlpha = 3;

bool Holds(const Image& image, int x, int y) { return x >= 0 && y >= 0 && x < image.width && y < image.height; }

// Premultiplied, from 0 to 255.
glm::vec4 Load(const std::uint8_t* pixel) { return {pixel[0], pixel[1], pixel[2], pixel[kAlpha]}; }

void Store(std::uint8_t* pixel, glm::vec4 value) {
  // No colour may exceed its alpha, so overshoot from a colour change is cut here. Adding 0.5
  // rounds to the nearest byte.
  for (int i = 0; i < 4; ++i) pixel[i] = static_cast<std::uint8_t>(std::clamp(value[i], 0.0f, value.a) + 0.5f);
}

// What lies below shows through by the share the new pixel leaves: under an alpha of 51, a fifth
// of 255, a channel of 200 still adds 160.
void Cover(std::uint8_t* pixel, glm::vec4 value) { Store(pixel, value + Load(pixel) * (1 - value.a / 255)); }

glm::vec4 Sample(const Image& image, glm::vec2 point) {
  // Pixel centres lie at halves: 1.5 hits pixel 1 exactly, while 2.0 mixes pixels 1 and 2 equally.
  // Neighbours outside the image count as transparent, which softens its edges.
  const glm::vec2 corner = glm::floor(point - 0.5f);
  const glm::vec2 share = point - 0.5f - corner;
  const auto at = [&](int right, int down) {
    const int x = static_cast<int>(corner.x) + right;
    const int y = static_cast<int>(corner.y) + down;
    return Holds(image, x, y) ? Load(image.At(x, y)) : glm::vec4(0);
  };
  return glm::mix(glm::mix(at(0, 0), at(1, 0), share.x), glm::mix(at(0, 1), at(1, 1), share.x), share.y);
}

// Passes the colour of every visible pixel through a function.
void Recolour(Image& image, auto change) {
  for (std::size_t i = 0; i < image.pixels.size(); i += 4) {
    const glm::vec4 pixel = Load(&image.pixels[i]);
    // The function sees plain colours from 0 to 1. Fully transparent pixels have none and would
    // divide by zero.
    if (pixel.a > 0) Store(&image.pixels[i], glm::vec4(change(glm::vec3(pixel) / pixel.a), 1) * pixel.a);
  }
}

// A moving average along one row or column of one channel.
void BlurLine(std::uint8_t* first, int count, int stride, int reach, std::vector<int>& sums) {
  sums.assign(count + 1, 0);
  // sums[i] is the total of the first i values, so any window is one subtraction, and the line can
  // be overwritten while it is read.
  for (int i = 0; i < count; ++i) sums[i + 1] = sums[i] + first[i * stride];
  for (int i = 0; i < count; ++i) {
    // The divisor stays the full window even at the ends, as if zeros lay beyond them. Adding
    // reach rounds to the nearest: with reach 1, the values 0, 90, 0 all become 91 / 3 = 30.
    first[i * stride] = (sums[std::min(count, i + reach + 1)] - sums[std::max(0, i - reach)] + reach) / (2 * reach + 1);
  }
}

bool IsSurrounded(const Image& image, int x, int y) {
  const auto solid = [&](int atX, int atY) { return Holds(image, atX, atY) && image.At(atX, atY)[kAlpha] == 255; };
  return solid(x - 1, y) && solid(x + 1, y) && solid(x, y - 1) && solid(x, y + 1);
}

}  // namespace

void Overlay(Image& below, const Image& above, float opacity) {
  for (std::size_t i = 0; i < below.pixels.size(); i += 4) {
    if (above.pixels[i + kAlpha] > 0) Cover(&below.pixels[i], Load(&above.pixels[i]) * opacity);
  }
}

void Stamp(Image& below, const Image& above, const glm::mat3& placement) {
  const glm::vec2 half = glm::vec2(above.width, above.height) / 2.0f;
  const glm::vec2 centre = placement * glm::vec3(half, 1);
  // Half the size of the upright box around the placed image, turned or not. Only that part of the
  // lower image is visited, with a small margin for rounding and soft edges.
  const glm::vec2 reach = glm::abs(glm::vec2(placement[0]) * half.x) + glm::abs(glm::vec2(placement[1]) * half.y);
  const glm::ivec2 first = glm::max(glm::ivec2(centre - reach) - 1, 0);
  const glm::ivec2 last = glm::min(glm::ivec2(centre + reach) + 2, glm::ivec2(below.width, below.height));

  // A shrunken image is sampled several times per pixel, or its edges would be ragged.
  const glm::mat3 toSource = glm::inverse(placement);
  // The length is how many source pixels one step to the right crosses. An image shrunk to a third
  // takes 3 by 3 samples; more than 4 by 4 are not taken.
  const int samples = std::clamp(static_cast<int>(std::ceil(glm::length(toSource[0]))), 1, 4);
  for (int y = first.y; y < last.y; ++y) {
    for (int x = first.x; x < last.x; ++x) {
      glm::vec4 sum(0);
      for (int i = 0; i < samples * samples; ++i) {
        const glm::vec2 within = (glm::vec2(i % samples, i / samples) + 0.5f) / static_cast<float>(samples);
        sum += Sample(above, toSource * glm::vec3(glm::vec2(x, y) + within, 1));
      }
      Cover(below.At(x, y), sum / static_cast<float>(samples * samples));
    }
  }
}

void Clip(Image& image, const Image& mask) {
  // Each pixel starts at a multiple of 4, so setting the low two bits finds its alpha: byte 5 is
  // scaled by mask byte 7. Scaling all four channels keeps the colour premultiplied.
  for (std::size_t i = 0; i < image.pixels.size(); ++i)
    image.pixels[i] = image.pixels[i] * mask.pixels[i | kAlpha] / 255;
}

void Blur(Image& image, float radius) {
  constexpr int kPasses = 2;  // Two moving averages are close enough to a bell curve.
  // Each pass takes half the radius, so 5 gives a reach of 3. The reach is at least 1, even for a
  // radius of 0.
  const int reach = std::max(1, static_cast<int>(std::lround(radius / kPasses)));
  std::vector<int> sums;
  for (int pass = 0; pass < kPasses; ++pass) {
    // Channels can be averaged apart because transparent pixels carry no colour that could bleed
    // in.
    for (int channel = 0; channel < 4; ++channel) {
      for (int y = 0; y < image.height; ++y) BlurLine(image.At(0, y) + channel, image.width, 4, reach, sums);
      for (int x = 0; x < image.width; ++x)
        BlurLine(image.At(x, 0) + channel, image.height, 4 * image.width, reach, sums);
    }
  }
}

void TurnHue(Image& image, float degrees) {
  const glm::vec3 grey = glm::normalize(glm::vec3(1));
  const float cosine = std::cos(glm::radians(degrees));
  const float sine = std::sin(glm::radians(degrees));
  Recolour(image, [&](glm::vec3 colour) {
    // Rotates the colour about the grey axis, so greys stay as they are. At 120 degrees pure red
    // (1, 0, 0) becomes pure green (0, 1, 0).
    return colour * cosine + glm::cross(grey, colour) * sine + grey * glm::dot(grey, colour) * (1 - cosine);
  });
}

void Dye(Image& image, glm::vec3 colour) {
  constexpr glm::vec3 kBrightness(0.3f, 0.59f, 0.11f);
  constexpr float kPureAt = 0.6f;  // The brightness that becomes the colour itself.
  Recolour(image, [&](glm::vec3 original) {
    const float brightness = glm::dot(original, kBrightness);
    // Black becomes a fifth of the colour, brightness 0.3 gives 0.6 of it, and white ends 85% of
    // the way from the colour to white.
    return brightness < kPureAt ? colour * glm::mix(0.2f, 1.0f, brightness / kPureAt)
                                : glm::mix(colour, glm::vec3(1), 0.85f * (brightness - kPureAt) / (1 - kPureAt));
  });
}

Image Silhouette(const Image& image, glm::vec4 colour, float growth, int drop) {
  Image shape = Image::Transparent(image.width, image.height);
  for (int y = 0; y < image.height; ++y) {
    for (int x = 0; x < image.width; ++x) {
      const float alpha = image.At(x, y)[kAlpha];
      if (alpha == 0) continue;
      // A faint pixel stands for an edge that lies that much further in.
      const int reach = IsSurrounded(image, x, y) ? 0 : static_cast<int>(std::ceil(growth));
      // A pixel with four opaque neighbours covers only its own place, since growing from the edge
      // pixels fills the rest. That spares the inner loops for most of a solid shape.
      for (int down = -reach; down <= reach; ++down) {
        for (int right = -reach; right <= reach; ++right) {
          if (!Holds(shape, x + right, y + down + drop)) continue;
          const float distance = std::sqrt(static_cast<float>(right * right + down * down));
          // Full cover up to the growth, then a soft rim: with growth 2, an opaque pixel covers
          // one at distance 2.24 with 194. The cap of four times its alpha keeps a nearly
          // invisible pixel from casting a solid blot.
          const float cover = std::clamp(alpha + 255 * (growth - distance), 0.0f, std::min(255.0f, 4 * alpha));
          std::uint8_t& covered = shape.At(x + right, y + down + drop)[kAlpha];
          // The strongest cover wins; adding them up would harden the rim where several pixels
          // reach it.
          covered = std::max(covered, static_cast<std::uint8_t>(cover));
        }
      }
    }
  }
  for (std::size_t i = 0; i < shape.pixels.size(); i += 4) {
    const float alpha = colour.a * shape.pixels[i + kAlpha];
    if (alpha > 0) Store(&shape.pixels[i], glm::vec4(glm::vec3(colour), 1) * alpha);
  }
  return shape;
}

}  // namespace tenfold::effects
