/*
 * Paints a recipe by walking its elements recursively with a matrix that leads from their
 * coordinates to pixels. Attributes have their {parameters} filled in first; then an element goes
 * onto the current layer as SVG text or an emoji, or leads on to its children or to a shape from
 * the book. Where an effect is asked for, a group, emoji or shape is painted on a blank layer,
 * which is then composed over the one below. SVG text waits in its layer until pixels are needed,
 * and is then rasterized before anything else is laid on top, which keeps the order of painting.
 */
#include "host/ui/pictures/RecipePainter.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <glm/gtx/matrix_transform_2d.hpp>
#include <iterator>
#include <map>
#include <sstream>
#include <stdexcept>
#include <utility>

#include "host/ui/pictures/ImageEffects.h"
#include "host/ui/pictures/Rasterizer.h"
#include "host/ui/pictures/RecipeBook.h"

namespace tenfold {
namespace {

constexpr std::array<std::string_view, 7> kSvgTags = {"path", "rect",    "circle",  "ellipse",
                                                      "line", "polygon", "polyline"};
// "ink" and "light" are not listed, since they only colour an outline or a glow and need no layer
// by themselves.
constexpr std::array kEffects = {"hue", "dye", "outline", "glow", "shadow", "blur", "opacity", "clip"};
constexpr float kEmojiHeight = 100;  // In the coordinates of the recipe.
// Counts elements within elements, plain groups too, across the shapes they use, so that endless
// recursion ends in an error.
constexpr int kDeepestNesting = 32;

// A fault of the element being painted; the painter adds its file and line.
struct Fault : std::runtime_error {
  using std::runtime_error::runtime_error;
};

using Attributes = std::map<std::string, std::string, std::less<>>;

// One use of a shape: the values of its {parameters}, and the element whose children fill its <content/>.
struct Scope {
  Attributes parameters;
  pugi::xml_node user;
  // Where the parameters of the user's children are looked up; null at the top of a recipe.
  const Scope* outer = nullptr;
};

float ReadNumber(std::string_view text) {
  float number = 0;
  // The number must fill the whole text: "12px", "+5" and an empty text are refused.
  const auto [end, error] = std::from_chars(text.begin(), text.end(), number);
  if (error != std::errc() || end != text.end()) throw Fault(fmt::format("\"{}\" is not a number", text));
  return number;
}

float Number(const Attributes& attributes, std::string_view name, float otherwise) {
  const auto found = attributes.find(name);
  return found == attributes.end() ? otherwise : ReadNumber(found->second);
}

// #rgb, #rgba, #rrggbb or #rrggbbaa.
glm::vec4 ReadColour(std::string_view text) {
  // "#ff8800" has 7 characters, so 2 digits a channel and 6 / 2 = 3 channels. Six characters give
  // 5 / 2 = 2 channels and are refused. For an empty text the subtraction wraps round, but the
  // test for # fails before anything is read.
  const std::size_t digits = text.size() > 5 ? 2 : 1;
  const std::size_t channels = (text.size() - 1) / digits;
  if (!text.starts_with('#') || text.find_first_not_of("0123456789abcdef", 1) != text.npos || channels < 3 ||
      channels > 4 || text.size() != 1 + channels * digits) {
    throw Fault(fmt::format("\"{}\" is not a colour", text));
  }
  glm::vec4 colour(1);
  for (std::size_t i = 0; i < channels; ++i) {
    colour[i] =
        std::stoi(std::string(text.substr(1 + i * digits, digits)), nullptr, 16) / (digits == 2 ? 255.0f : 15.0f);
  }
  return colour;
}

std::string Hex(glm::vec3 colour) {
  const glm::ivec3 bytes(colour * 255.0f + 0.5f);
  return fmt::format("#{:02x}{:02x}{:02x}", bytes.r, bytes.g, bytes.b);
}

// "name", or a colour made so many per cent lighter ("name+20") or darker ("name-20").
std::string Evaluate(std::string_view expression, const Scope& scope) {
  constexpr glm::vec3 kLight(1, 0.99f, 0.94f);
  constexpr glm::vec3 kShade(0.08f, 0.05f, 0.18f);
  const std::size_t sign = expression.find_first_of("+-");
  const auto found = scope.parameters.find(expression.substr(0, sign));
  if (found == scope.parameters.end()) throw Fault(fmt::format("there is no parameter {{{}}}", expression));
  // Without a sign the value is passed on as it is and need not be a colour.
  if (sign == expression.npos) return found->second;
  const float share = ReadNumber(expression.substr(sign + 1)) / 100;
  // With a parameter of #000, "+20" mixes in a fifth of kLight and gives #333230. The parameter's
  // alpha is dropped, since Hex writes three channels.
  return Hex(glm::mix(glm::vec3(ReadColour(found->second)), expression[sign] == '+' ? kLight : kShade, share));
}

std::string Substitute(std::string text, const Scope& scope) {
  for (std::size_t open = text.find('{'); open != text.npos; open = text.find('{', open)) {
    const std::size_t close = text.find('}', open);
    if (close == text.npos) throw Fault("a { is not closed");
    // The search goes on from the start of the inserted value, so braces within it are filled in
    // too. That lets a shape's preset, which is stored as written, name another parameter.
    text.replace(open, close + 1 - open, Evaluate(text.substr(open + 1, close - open - 1), scope));
  }
  return text;
}

glm::mat3 Placement(const Attributes& attributes) {
  const float scale = Number(attributes, "scale", 1);
  // A point is scaled first, then turned, then moved, so x and y are in the parent's units. A
  // scale of 2 with wide 0.5 keeps the width and doubles the height.
  glm::mat3 placement = glm::translate(glm::mat3(1), {Number(attributes, "x", 0), Number(attributes, "y", 0)});
  placement = glm::rotate(placement, glm::radians(Number(attributes, "rotate", 0)));
  return glm::scale(placement, scale * glm::vec2(Number(attributes, "wide", 1), Number(attributes, "tall", 1)));
}

// The SVG definition of "down(#fff #888@30 #000)" and its kin; colours without a position are spread evenly.
std::string Gradient(const std::string& paint, const std::string& id) {
  static const std::map<std::string, std::string> kDirections = {
      {"down", R"(x1="0%" y1="0%" x2="0%" y2="100%")"},
      {"across", R"(x1="0%" y1="0%" x2="100%" y2="0%")"},
      {"slant", R"(x1="0%" y1="0%" x2="100%" y2="100%")"},
      {"radial", R"(cx="50%" cy="50%" fx="50%" fy="50%" r="50%")"}};
  // Without an opening bracket the whole text is looked up and refused. The caller has checked the
  // closing one, which the length below leaves off.
  const std::size_t open = paint.find('(');
  const auto direction = kDirections.find(paint.substr(0, open));
  if (direction == kDirections.end()) throw Fault(fmt::format("\"{}\" is not a gradient", paint));

  std::istringstream words(paint.substr(open + 1, paint.size() - open - 2));
  const std::vector<std::string> colours(std::istream_iterator<std::string>(words), {});
  std::string stops;
  for (std::size_t i = 0; i < colours.size(); ++i) {
    const std::size_t at = colours[i].find('@');
    const glm::vec4 colour = ReadColour(colours[i].substr(0, at));
    // The place in the whole list decides, whatever positions the neighbours have: "down(#fff
    // #888@30 #000)" has its stops at 0, 30 and 100 * 2 / 2 = 100.
    const float offset =
        at == std::string::npos ? 100.0f * i / (colours.size() - 1) : ReadNumber(colours[i].substr(at + 1));
    stops +=
        fmt::format(R"(<stop offset="{:f}%" stop-color="{}" stop-opacity="{:f}"/>)", offset, Hex(colour), colour.a);
  }
  return fmt::format(R"(<{0}Gradient id="{1}" {2}>{3}</{0}Gradient>)",
                     direction->first == "radial" ? "radial" : "linear", id, direction->second, stops);
}

// A sheet that elements are painted on in order. Runs of SVG elements are collected and rasterized in one go.
class Layer {
 public:
  Layer(Rasterizer& rasterizer, glm::ivec2 pixels) : rasterizer_(rasterizer), pixels_(pixels) {}

  void AddSvg(std::string_view tag, const Attributes& attributes, const glm::mat3& toPixels) {
    std::string written;
    for (const auto& [name, value] : attributes) {
      // Paint may append a gradient to svg_, so the attributes are gathered apart and the element
      // follows its definitions.
      const bool isPaint = (name == "fill" || name == "stroke") && value != "none";
      written += isPaint ? Paint(name, value) : fmt::format(R"( {}="{}")", name, value);
    }
    svg_ += fmt::format(R"svg(<g transform="matrix({:f} {:f} {:f} {:f} {:f} {:f})"><{}{}/></g>)svg", toPixels[0].x,
                        toPixels[0].y, toPixels[1].x, toPixels[1].y, toPixels[2].x, toPixels[2].y, tag, written);
  }

  void AddEmoji(const std::string& character, const glm::mat3& toPixels) {
    Image glyph;
    try {
      glyph = rasterizer_.Emoji(character);
    } catch (const std::runtime_error& error) {
      throw Fault(error.what());
    }
    // A glyph 128 pixels high is scaled by 100 / 128 = 0.78. Moving it by half its size first puts
    // its centre on the element's origin.
    const glm::mat3 scaled = glm::scale(toPixels, glm::vec2(kEmojiHeight / glyph.height));
    effects::Stamp(Pixels(), glyph, glm::translate(scaled, glm::vec2(glyph.width, glyph.height) / -2.0f));
  }

  // Everything painted so far.
  Image& Pixels() {
    if (!svg_.empty()) {
      // The collected text is emptied as it is handed over, so that nothing is painted twice.
      Image painted = rasterizer_.Svg(
          fmt::format(R"(<svg width="{}" height="{}"><g stroke-linejoin="round" stroke-linecap="round">{}</g></svg>)",
                      pixels_.x, pixels_.y, std::exchange(svg_, {})),
          pixels_);
      if (image_.pixels.empty()) {
        image_ = std::move(painted);
      } else {
        effects::Overlay(image_, painted);
      }
    }
    if (image_.pixels.empty()) image_ = Image::Transparent(pixels_.x, pixels_.y);
    return image_;
  }

  Layer Blank() const { return {rasterizer_, pixels_}; }

 private:
  std::string Paint(const std::string& attribute, const std::string& paint) {
    if (!paint.ends_with(')')) {
      const glm::vec4 colour = ReadColour(paint);
      return fmt::format(R"( {0}="{1}" {0}-opacity="{2:f}")", attribute, Hex(colour), colour.a);
    }
    // The text grows with each gradient, so its length is a number not yet used in this batch. The
    // next batch is a document of its own and may begin at g0 again.
    const std::string id = fmt::format("g{}", svg_.size());
    svg_ += Gradient(paint, id);
    return fmt::format(R"svg( {}="url(#{})")svg", attribute, id);
  }

  Rasterizer& rasterizer_;
  glm::ivec2 pixels_;
  Image image_;
  std::string svg_;
};

// Lays a finished layer over the one below, with the effects that its element asks for.
void Compose(Image& below, Image image, const Attributes& attributes, float pixelsPerUnit) {
  // Effects are measured in recipe units: an outline of 4 at half a pixel per unit becomes 2
  // pixels.
  const auto length = [&](const char* name) { return Number(attributes, name, 0) * pixelsPerUnit; };
  const auto colour = [&](const char* name, const char* otherwise) {
    return ReadColour(attributes.contains(name) ? attributes.at(name) : otherwise);
  };
  // Puts a tinted silhouette under the image and makes the two the new image, so that the next
  // underlay is shaped by both.
  const auto underlay = [&](glm::vec4 tint, float growth, float drop, float blur) {
    Image under = effects::Silhouette(image, tint, growth, static_cast<int>(std::lround(drop)));
    if (blur > 0) effects::Blur(under, blur);
    effects::Overlay(under, image);
    image = std::move(under);
  };

  // The order matters: recolouring comes before ink and light are added, glow and shadow are made
  // from the image with its outline, and the clip applies to all of these as well.
  if (attributes.contains("hue")) effects::TurnHue(image, Number(attributes, "hue", 0));
  if (attributes.contains("dye")) effects::Dye(image, colour("dye", ""));
  if (length("outline") > 0) underlay(colour("ink", "#1d1830"), length("outline"), 0, 0);
  if (length("glow") > 0) underlay(colour("light", "#fff"), length("glow") / 3, 0, length("glow"));
  if (length("shadow") > 0) underlay(ReadColour("#05081878"), 0, length("shadow") / 2, length("shadow"));
  if (length("blur") > 0) effects::Blur(image, length("blur"));
  if (attributes.contains("clip")) effects::Clip(image, below);
  effects::Overlay(below, image, Number(attributes, "opacity", 1));
}

// Walks a recipe's elements, and those of the shapes it uses, onto layers.
class Painter {
 public:
  explicit Painter(const RecipeBook& book) : book_(book) {}

  void PaintElement(pugi::xml_node element, const Scope& scope, const glm::mat3& toPixels, Layer& layer) {
    try {
      if (++depth_ > kDeepestNesting) throw Fault("a shape uses itself");
      Attributes attributes;
      for (pugi::xml_attribute each : element.attributes()) attributes[each.name()] = Substitute(each.value(), scope);

      // Asked first, so the x, y and opacity of an SVG element go into the SVG as they are,
      // without Placement or a layer of its own.
      if (std::ranges::count(kSvgTags, element.name())) {
        layer.AddSvg(element.name(), attributes, toPixels);
      } else if (std::ranges::any_of(kEffects, [&](const char* effect) { return attributes.contains(effect); })) {
        Layer own = layer.Blank();
        PaintPlaced(element, attributes, scope, toPixels * Placement(attributes), own);
        // Pixels brings the layer below up to date, so a clip meets everything painted on it
        // before this element. The scale is that of the parent, so scaling an element does not
        // thicken its outline.
        Compose(layer.Pixels(), std::move(own.Pixels()), attributes, glm::length(toPixels[0]));
      } else {
        PaintPlaced(element, attributes, scope, toPixels * Placement(attributes), layer);
      }
      --depth_;
    } catch (const Fault& fault) {
      // Fail throws a plain runtime_error, which the handlers of the enclosing elements do not
      // catch, so the place reported is that of the innermost element.
      book_.Fail(element, fault.what());
    }
  }

 private:
  void PaintPlaced(pugi::xml_node element, const Attributes& attributes, const Scope& scope, const glm::mat3& toPixels,
                   Layer& layer) {
    const std::string_view tag = element.name();
    if (tag == "emoji") {
      layer.AddEmoji(Substitute(element.child_value(), scope), toPixels);
    } else if (tag == "content") {
      // The user's children are painted in the user's scope, because their parameters are its own
      // and not the shape's. Outside a shape there is no user, and nothing is painted.
      if (scope.outer) PaintChildren(scope.user, *scope.outer, toPixels, layer);
    } else if (tag == "group" || tag == "picture") {
      PaintChildren(element, scope, toPixels, layer);
    } else if (tag == "repeat") {
      // The placement is the step from each copy to the next, so the first copy is painted without it.
      const glm::mat3 step = Placement(attributes);
      // toPixels already includes one step, which is taken out here, so the scale must not be 0.
      // With x 10 and count 3 the copies lie at 0, 10 and 20; turns and scales build up likewise.
      glm::mat3 copy = toPixels * glm::inverse(step);
      for (float left = Number(attributes, "count", 1); left > 0; --left, copy *= step)
        PaintChildren(element, scope, copy, layer);
    } else if (tag == "mirror") {
      PaintChildren(element, scope, toPixels, layer);
      PaintChildren(element, scope, glm::scale(toPixels, {-1, 1}), layer);
    } else if (const pugi::xml_node shape = book_.FindShape(tag)) {
      Scope inner{attributes, element, &scope};
      // emplace keeps what the user gave, already filled in from its own scope, so a preset counts
      // only where the user is silent.
      for (pugi::xml_attribute preset : shape.attributes()) inner.parameters.emplace(preset.name(), preset.value());
      PaintChildren(shape, inner, toPixels, layer);
    } else {
      throw Fault(fmt::format("there is no shape <{}>", tag));
    }
  }

  void PaintChildren(pugi::xml_node parent, const Scope& scope, const glm::mat3& toPixels, Layer& layer) {
    for (pugi::xml_node child : parent.children()) PaintElement(child, scope, toPixels, layer);
  }

  const RecipeBook& book_;
  int depth_ = 0;
};

}  // namespace

Image PaintRecipe(const RecipeBook& book, Rasterizer& rasterizer, pugi::xml_node recipe, glm::vec2 view,
                  glm::ivec2 pixels) {
  // With a view of 200 by 200 on 100 by 100 pixels, the origin goes to (50, 50) and the corner
  // (100, 100) to (100, 100). The axes are scaled separately, so other proportions stretch the
  // picture.
  const glm::mat3 toPixels =
      glm::scale(glm::translate(glm::mat3(1), glm::vec2(pixels) / 2.0f), glm::vec2(pixels) / view);
  Layer layer(rasterizer, pixels);
  // The empty scope has no parameters, so naming one outside a shape is an error.
  Painter(book).PaintElement(recipe, {}, toPixels, layer);
  return std::move(layer.Pixels());
}

}  // namespace tenfold
