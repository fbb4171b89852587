#pragma once

#include <span>
#include <string>

#include "features/guild/Guild.h"
#include "host/runtime/Component.h"

namespace tenfold {

class Sprite;

/// Draws a guild's emblem: the class behind the <guild-emblem> piece, whose library holds the palette.
class GuildEmblem final : public Component {
 public:
  void Show(const EmblemDesign& design);
  void Bind(Binder& layout) override;

 private:
  Array<Ref<Sprite>, 2> layers_;
};

std::string EmblemSprite(int layer, int shape);
/// "Open" or "Private".
std::string PublicText(const Guild& guild);
/// The member's level and name.
std::string MemberTitle(const GuildMember& member);
void ShowGuildTabs(std::span<const Ref<Sprite>> tabs, int selected);

}  // namespace tenfold
