/*
 * Keeps a text and lays it out lazily: Layout() compares the text, style and box with those of the
 * last layout and rebuilds only when one differs. Draw() goes through Layout(), but Bounds() of a
 * growing label reads whatever layout was made last, so Layout() has to run first wherever the
 * current height matters. A localization key wins over the plain text until SetText() clears it.
 */
#include "host/ui/Label.h"

#include "host/platform/Localization.h"
#include "host/runtime/Service.h"
#include "host/runtime/markup/Loader.h"
#include "host/ui/Fonts.h"

namespace tenfold {
namespace {

const LayoutTag kLabelTag("label", [](LayoutNode& node) { node.Add<Label>().ReadAttributes(node); });

}  // namespace

void Label::SetText(std::string text) {
  text_ = std::move(text);
  // Otherwise the next Text() would overwrite the new text with the key's.
  key_.clear();
}

const std::string& Label::Text() {
  if (!key_.empty()) text_ = Service<Localization>().Get(key_);
  return text_;
}

const TextLayout& Label::Layout() {
  constexpr float kEndless = 1e5;
  Rect box = Widget::Bounds();
  // A growing label keeps its top edge and gets practically endless room below it.
  if (grows) box.min.y = box.max.y - kEndless;
  if (Text() != laidOut_.text || style != laidOut_.style || box != laidOut_.box) {
    // The comparison above has called Text(), so text_ is up to date here.
    laidOut_ = {text_, style, box};
    layout_ = TextLayout(text_, style, box, Service<Fonts>());
  }
  return layout_;
}

Rect Label::Bounds() const {
  Rect bounds = Widget::Bounds();
  if (grows) {
    bounds.min.y = std::min(bounds.max.y, layout_.extent.min.y - style.size / 2);
  } else if (size.y <= 0) {
    bounds.min.y -= style.size / 2;
    bounds.max.y += style.size / 2;
  }
  return bounds;
}

void Label::Draw(Painter& painter) {
  const TextLayout& layout = Layout();
  if (outline > 0) {
    const Color edge(glm::vec3(outlineColor), outlineColor.a * color.a);
    // All outlines go down before any letter, so none covers a neighbour's face.
    for (const auto& [code, pen] : layout.letters) painter.Glyph(code, style.weight, layout.size, outline, pen, edge);
  }
  for (const auto& [code, pen] : layout.letters) painter.Glyph(code, style.weight, layout.size, 0, pen, color);
}

void Label::ReadAttributes(LayoutNode& node) {
  style.align.x = static_cast<float>(node.Choice("align", {"left", "center", "right"}, 1)) / 2;
  style.align.y = static_cast<float>(node.Choice("valign", {"bottom", "middle", "top"}, 1)) / 2;
  node.Read("grows", grows);
  if (grows) style.align.y = 1;
  SetPivot(style.align);
  Widget::ReadAttributes(node);

  node.Read("font", style.size);
  node.Read("minFont", style.minSize);
  node.Read("lineHeight", style.lineHeight);
  style.weight = node.Choice("weight", {"bold", "heavy"}, style.weight);
  node.Read("outline", outline);
  node.Read("outlineColor", outlineColor);
  node.Read("text", text_);
  node.Read("key", key_);
}

}  // namespace tenfold
