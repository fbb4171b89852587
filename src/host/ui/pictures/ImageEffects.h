#pragma once

#include <glm/glm.hpp>

#include "host/platform/Image.h"

// What recipes do to whole layers. Lengths are in pixels; colours run from 0 to 1 and are not premultiplied.
namespace tenfold::effects {

// Lays one image over another of the same size.
void Overlay(Image& below, const Image& above, float opacity = 1);

// Lays an image over another through a transform from its own pixels to the other's.
void Stamp(Image& below, const Image& above, const glm::mat3& placement);

// Keeps only what lies on the mask, which has the same size.
void Clip(Image& image, const Image& mask);

void Blur(Image& image, float radius);
void TurnHue(Image& image, float degrees);

// Repaints in the shades of one colour, from nearly black to nearly white.
void Dye(Image& image, glm::vec3 colour);

// The image's shape in one colour, grown on all sides and moved down.
Image Silhouette(const Image& image, glm::vec4 colour, float growth, int drop);

}  // namespace tenfold::effects
