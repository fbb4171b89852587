/*
 * Draws the rows of the guild list and of the ranking from the copy in GuildListMgr. The shared
 * base fills everything but the first label, which each row type supplies through StandingIn: the
 * open or private text in one, the rank in the other.
 */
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

  // The row number is the index into the manager's list, so a row may be drawn only while that
  // list holds the guild. The colours arrive already resolved from their palette index.
  void SetScreen() override {
    const GuildListMgr& list = *GuildListMgr::Instance();
    _Label[Standing]->SetText(StandingIn(list));
    _Label[Points]->SetText(ToText(list.GetGuildPoint(_Num)));
    _Label[Name]->SetText(list.GetGuildName(_Num));
    _Emblem->Show(list.GetGuildEmblem0(_Num), list.GetGuildEmblem1(_Num), list.GetGuildColor0(_Num),
                  list.GetGuildColor1(_Num));
  }

 private:
  enum Labels { Standing, Points, Name, LabelCount };

  virtual std::string StandingIn(const GuildListMgr& list) const = 0;

  // Passes the guild's own index, not the row number, because GuildInfoMgr loads the guild afresh
  // from the server.
  void Click_Info() {
    PlayClick();
    GuildInfoMgr::Instance()->Show(GuildListMgr::Instance()->GetGuildIDX(_Num));
  }

  Array<Ref<Label>, LabelCount> _Label;
  Ref<GuildEmblem> _Emblem;
};

class GuildListItem final : public GuildRow {
  std::string StandingIn(const GuildListMgr& list) const override { return list.GetGuildPublic(_Num); }
};

class GuildRankingListItem final : public GuildRow {
  std::string StandingIn(const GuildListMgr& list) const override { return ToText(list.GetGuildRank(_Num)); }
};

const LayoutClass<GuildListItem> kGuildListItem("GuildListItem");
const LayoutClass<GuildRankingListItem> kGuildRankingListItem("GuildRankingListItem");

}  // namespace
}  // namespace tenfold
