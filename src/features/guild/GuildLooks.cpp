#include "features/guild/GuildLooks.h"

#include "core/sheets/TextLookup.h"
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

void GuildEmblem::Show(const EmblemDesign& design) {
  const auto paint = [this](int layer, int shape, int color) {
    layers_[layer]->SetSprite(EmblemSprite(layer, shape));
    layers_[layer]->color = ThemeColor(Format("emblem{0}", color));
  };
  paint(0, design._Emblem0, design._Color0);
  paint(1, design._Emblem1, design._Color1);
}

std::string EmblemSprite(int layer, int shape) { return Format("Guild_emblem{0}_{1}", layer, shape); }

std::string PublicText(const Guild& guild) { return TextOf(guild._Public == Guild::kOpen ? kOpenText : kPrivateText); }

std::string MemberTitle(const GuildMember& member) { return Format("LV{0} {1}", member._Lv + 1, member._Name); }

void ShowGuildTabs(std::span<const Ref<Sprite>> tabs, int selected) {
  for (int tab = 0; tab < std::ssize(tabs); ++tab) tabs[tab]->SetSprite(tab == selected ? "Tab_on_side" : "Tab_off");
}

}  // namespace tenfold
