#include "core/device/ResourceMgr.h"
#include "features/guild/GuildInfoMgr.h"
#include "features/guild/GuildListMgr.h"
#include "features/guild/GuildLooks.h"
#include "host/platform/Format.h"
#include "host/ui/Label.h"

namespace tenfold {
namespace {

/// What the rows of both tabs share: a guild's emblem, name and points, and the way to its details.
class GuildRow : public DynamicScrollItem {
 public:
  void Bind(Binder& layout) override {
    layout.Field("_Label", _Label);
    layout.Field("_Emblem", _Emblem);
    layout.Handler("Click_Info", &GuildRow::Click_Info);
  }

  void SetScreen() override {
    const Guild& guild = Shown();
    _Label[Standing]->SetText(StandingOf(guild));
    _Label[Points]->SetText(ToText(guild._Point));
    _Label[Name]->SetText(guild._Name);
    _Emblem->Show(guild._Emblem);
  }

 private:
  enum Labels { Standing, Points, Name, LabelCount };

  virtual std::string StandingOf(const Guild& guild) const = 0;
  const Guild& Shown() const { return GuildListMgr::Instance()->GetGuild(_Num); }

  void Click_Info() {
    PlayClick();
    GuildInfoMgr::Instance()->Show(Shown()._IDX);
  }

  Array<Ref<Label>, LabelCount> _Label;
  Ref<GuildEmblem> _Emblem;
};

class GuildListItem final : public GuildRow {
  std::string StandingOf(const Guild& guild) const override { return PublicText(guild); }
};

class GuildRankingListItem final : public GuildRow {
  std::string StandingOf(const Guild& guild) const override { return ToText(guild._Rank); }
};

const LayoutClass<GuildListItem> kGuildListItem("GuildListItem");
const LayoutClass<GuildRankingListItem> kGuildRankingListItem("GuildRankingListItem");

}  // namespace
}  // namespace tenfold
