#pragma once

#include <string_view>

#include "host/runtime/Object.h"

namespace tenfold {

class Attributes;

/// What tweens and animators can change about an object. A value has as many numbers as the property needs.
enum class Property { Position, X, Y, Scale, Angles, Roll, Opacity, Color, Size, Shown };
enum class Ease { Linear, In, Out, InOut, Back, Bounce };

Property ReadProperty(Attributes& attributes);
Ease ReadEase(Attributes& attributes, Ease fallback);
/// Numbers with spaces between, one standing for all, or a colour. Fails the load on anything else.
glm::vec4 ParseValue(Property property, std::string_view text, const Attributes& source);

glm::vec4 GetProperty(const Object& object, Property property);
void SetProperty(Object& object, Property property, glm::vec4 value);
float Eased(Ease ease, float progress);

}  // namespace tenfold
