/*
 * Puts every animatable property into one form, a vec4, so that code handling such values need not
 * know what they stand for. ParseValue(), GetProperty() and SetProperty() share the layout: a
 * single-number property is taken from x, a vector fills the leading components, and a colour uses
 * all four. Eased() separately turns linear progress into a curve that ends at 1.
 */
#include "host/ui/Motion.h"

#include "host/runtime/markup/Element.h"
#include "host/ui/Widget.h"

namespace tenfold {

Property ReadProperty(Attributes& attributes) {
  if (!attributes.Has("of")) attributes.Fail("needs the attribute of");
  // The names stand in the order of the Property enumerators and must stay so.
  return attributes.Choice("of", {"position", "x", "y", "scale", "angles", "roll", "opacity", "color", "size", "shown"},
                           Property::Position);
}

Ease ReadEase(Attributes& attributes, Ease fallback) {
  return attributes.Choice("ease", {"linear", "in", "out", "in-out", "back", "bounce"}, fallback);
}

glm::vec4 ParseValue(Property property, std::string_view text, const Attributes& source) {
  // A made-up element with the source's tag and place lets the usual attribute parser read the
  // text.
  const Element holder{source.Source().tag, {{"value", std::string(text)}}, {}, source.Source().where};
  Attributes value(holder);
  if (property == Property::Color) return value.Require<Color>("value");
  const auto numbers = value.Require<std::vector<float>>("value");
  if (numbers.empty() || numbers.size() > 3) source.Fail("needs values of one to three numbers");
  if (numbers.size() == 1) return glm::vec4(numbers[0]);
  // For a scale, "2 3" becomes (2, 3, 1, 0), which leaves the depth unscaled; for other properties
  // the missing third number is 0.
  return {numbers[0], numbers[1], numbers.size() == 3 ? numbers[2] : property == Property::Scale ? 1 : 0, 0};
}

glm::vec4 GetProperty(const Object& object, Property property) {
  switch (property) {
    case Property::Position:
      return {object.position, 0};
    case Property::X:
      return glm::vec4(object.position.x);
    case Property::Y:
      return glm::vec4(object.position.y);
    case Property::Scale:
      return {object.scale, 0};
    case Property::Angles:
      return {object.angles, 0};
    case Property::Roll:
      return glm::vec4(object.angles.z);
    case Property::Opacity:
      return glm::vec4(object.Get<Widget>().opacity);
    case Property::Color:
      return object.Get<Widget>().color;
    case Property::Size:
      return {object.Get<Widget>().size, 0, 0};
    case Property::Shown:
      return glm::vec4(object.IsShown());
  }
  return {};
}

void SetProperty(Object& object, Property property, glm::vec4 value) {
  switch (property) {
    case Property::Position:
      return object.SetPosition(value);
    case Property::X:
      // The other coordinates are read at the moment of setting, so X and Y can be animated side
      // by side.
      return object.SetPosition({value.x, object.position.y, object.position.z});
    case Property::Y:
      return object.SetPosition({object.position.x, value.x, object.position.z});
    case Property::Scale:
      return object.SetScale(value);
    case Property::Angles:
      return object.SetAngles(value);
    case Property::Roll:
      return object.SetAngles({object.angles.x, object.angles.y, value.x});
    case Property::Opacity:
      return object.Get<Widget>().SetOpacity(value.x);
    case Property::Color:
      return object.Get<Widget>().SetColor(value);
    case Property::Size:
      return object.Get<Widget>().SetSize(value);
    case Property::Shown:
      // A blend from 0 to 1 shows the object only at its end, and one from 1 to 0 hides it as soon
      // as the value drops below 1.
      return object.SetShown(value.x >= 1);
  }
}

float Eased(Ease ease, float t) {
  if (t >= 1) return 1;
  const float left = 1 - t;
  switch (ease) {
    case Ease::Linear:
      return t;
    case Ease::In:
      return t * t;
    case Ease::Out:
      return 1 - left * left * left;
    case Ease::InOut:
      return glm::smoothstep(0.0f, 1.0f, t);
    case Ease::Back:
      // Passes 1 once t exceeds 0.4 and then settles back: at t = 0.5 it gives 1 - 0.25 * (1.25 -
      // 1.5) = 1.0625.
      return 1 - left * left * (2.5f * left - 1.5f);
    case Ease::Bounce:
      // Touches 1 wherever the cosine crosses zero, first near t = 0.38; the absolute value turns
      // each crossing into a rebound below 1.
      return 1 - left * left * std::abs(std::cos(t * t * 11));
  }
  return t;
}

}  // namespace tenfold
