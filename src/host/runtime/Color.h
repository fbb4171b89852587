#pragma once

#include <glm/glm.hpp>
#include <string_view>

namespace tenfold {

/// Red, green, blue and straight alpha, each from 0 to 1.
using Color = glm::vec4;

inline const Color kWhite{1, 1, 1, 1};
inline const Color kBlack{0, 0, 0, 1};

inline Color Rgb(int red, int green, int blue, int alpha = 255) { return Color(red, green, blue, alpha) / 255.0f; }

/// A colour of the theme by name, or "#rrggbb" or "#rrggbbaa". Throws on anything else.
Color ThemeColor(std::string_view name);

}  // namespace tenfold
