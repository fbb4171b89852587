#pragma once

#include <span>
#include <string>

#include "host/runtime/Color.h"
#include "host/runtime/Component.h"

namespace tenfold {

class Button;
class Sprite;

/// Draws a guild's emblem: the class behind the <guild-emblem> piece.
class GuildEmblem final : public Component {
 public:
  void Show(int backShape, int frontShape, Color backColor, Color frontColor);
  /// Both layers take the empty sprite.
  void Clear();
  void Bind(Binder& layout) override;

 private:
  Array<Ref<Sprite>, 2> layers_;
};

std::string EmblemSprite(int layer, int shape);
/// An entry of the palette, which the piece's library holds.
Color EmblemColor(int index);
/// "Open" or "Private".
std::string PublicText(int flag);
void ShowGuildTabs(std::span<const Ref<Button>> tabs, int selected);

}  // namespace tenfold
