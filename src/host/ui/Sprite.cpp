/*
 * Shows a picture in a widget's rectangle, looked up by name or handed over as a texture. Either
 * way it ends up in picture_, and a null there draws nothing. Setting it by name also records
 * whether the lookup failed, while loading from a layout reports an unknown name to the node.
 */
#include "host/ui/Sprite.h"

#include "host/platform/Log.h"
#include "host/runtime/Service.h"
#include "host/runtime/markup/Loader.h"
#include "host/ui/Canvas.h"
#include "host/ui/Pictures.h"

namespace tenfold {
namespace {

const LayoutTag kSpriteTag("sprite", [](LayoutNode& node) { node.Add<Sprite>().ReadAttributes(node); });

bool MeansNothing(std::string_view name) {
  return name.empty() || name == "Empty" || name == "empty" || name == "null" || name == "None" ||
         name.ends_with("-1") || name.ends_with("-01");
}

}  // namespace

Texture ReadSprite(LayoutNode& node, std::string_view attribute) {
  const std::string name = node.Text(attribute);
  if (MeansNothing(name)) return nullptr;
  const Texture picture = Service<Pictures>().FindSprite(name);
  if (!picture) node.Fail("names the unknown sprite " + name);
  return picture;
}

void Sprite::SetSprite(std::string_view name) {
  // An empty name is not skipped: SetTexture clears name_, so the two would match here and the
  // texture would stay.
  if (!name.empty() && name == name_) return;
  name_ = name;
  picture_ = MeansNothing(name) ? nullptr : Service<Pictures>().FindSprite(name);
  missing_ = !picture_ && !MeansNothing(name);
  if (missing_) LogError("{}: there is no sprite {}", Owner().Path(), name);
}

void Sprite::SetTexture(Texture texture) {
  name_.clear();
  picture_ = texture;
  missing_ = false;
}

void Sprite::DrawWith(Painter& painter, Ink ink) const {
  if (!picture_ || amount_ <= 0) return;
  Rect area = Bounds();
  if (picture_->slice <= 0 && !stretches) {
    // A 100 by 50 picture in a 200 by 200 rectangle has room (2, 4); the smaller factor counts,
    // giving 200 by 100 around the centre.
    const glm::vec2 room = size / picture_->size;
    area = Rect::Around(area.Centre(), picture_->size * std::min(room.x, room.y));
  }
  if (amount_ < 1 && fill == Fill::Radial) return painter.Sector(*picture_, area, amount_, ink);

  Rect kept = area;
  const int axis = fill == Fill::Vertical ? 1 : 0;
  // The low end is kept, left or bottom: at amount 0.25 an area from -100 to 100 is kept up to
  // -50.
  kept.max[axis] = glm::mix(area.min[axis], area.max[axis], amount_);
  painter.Picture(*picture_, area, ink, &kept);
}

void Sprite::ReadAttributes(LayoutNode& node) {
  picture_ = ReadSprite(node, "sprite");
  name_ = node.Text("sprite");
  if (const std::string texture = node.Text("texture"); !texture.empty()) {
    SetTexture(Service<Canvas>().FindTexture(texture));
    if (!picture_) node.Fail("names the unknown texture " + texture);
  }
  // Comes before the widget's own attributes, so that a size given in the layout wins over the
  // picture's.
  if (picture_) SetSize(picture_->size);
  Widget::ReadAttributes(node);
  fill = node.Choice("fill", {"horizontal", "vertical", "radial"}, fill);
  SetFill(node.Get("amount", 1.0f));
  node.Read("grey", grey);
  node.Read("stretch", stretches);
}

}  // namespace tenfold
