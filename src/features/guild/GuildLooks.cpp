/*
 * Turns a guild's stored numbers into what the guild screens show: emblem sprites, palette
 * colours, the open or private text and the tab sprites.
 */
#include "features/guild/GuildLooks.h"

#include "core/sheets/TextLookup.h"
#include "core/widgets/Tabs.h"
#include "features/guild/Guild.h"
#include "host/platform/Format.h"
#include "host/runtime/markup/Binder.h"
#include "host/ui/Sprite.h"

namespace tenfold {
namespace {

const LayoutClass<GuildEmblem> kGuildEmblem("GuildEmblem");

constexpr int kOpenText = 2233;
constexpr int kPrivateText = 2234;

}  // namespace

void GuildEmblem::Bind(Binder& layout) { layout.Field("layers", layers_); }

// Layer 0 is the back shape and layer 1 the front one; the layer number is also part of the
// sprite's name.
void GuildEmblem::Show(int backShape, int frontShape, Color backColor, Color frontColor) {
  layers_[0]->SetSprite(EmblemSprite(0, backShape));
  layers_[0]->SetColor(backColor);
  layers_[1]->SetSprite(EmblemSprite(1, frontShape));
  layers_[1]->SetColor(frontColor);
}

// The colours stay as they were; the next Show sets them again.
void GuildEmblem::Clear() {
  for (const Ref<Sprite>& layer : layers_) layer->SetSprite("Empty");
}

// Layer 1 with shape 4 gives "Guild_emblem1_4".
std::string EmblemSprite(int layer, int shape) { return Format("Guild_emblem{0}_{1}", layer, shape); }

Color EmblemColor(int index) { return ThemeColor(Format("emblem{0}", index)); }

// Any flag other than kOpenGuild reads as private.
std::string PublicText(int flag) { return TextOf(flag == kOpenGuild ? kOpenText : kPrivateText); }

void ShowGuildTabs(std::span<const Ref<Button>> tabs, int selected) {
  ShowTabs(tabs, selected, {"Tab_on_side", "Tab_off"});
}

}  // namespace tenfold
