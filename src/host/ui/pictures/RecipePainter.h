#pragma once

#include <glm/vec2.hpp>

#include "host/platform/Image.h"

namespace pugi {
class xml_node;
}

namespace tenfold {

class Rasterizer;
class RecipeBook;

// Paints a <picture> element, whose coordinates span `view` around an origin at its centre, into so many pixels.
Image PaintRecipe(const RecipeBook& book, Rasterizer& rasterizer, pugi::xml_node recipe, glm::vec2 view,
                  glm::ivec2 pixels);

}  // namespace tenfold
