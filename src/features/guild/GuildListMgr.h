#pragma once

#include "core/base/ScrollPopup.h"
#include "features/guild/Guild.h"

namespace tenfold {

class GuildEmblem;
class Label;
class Sprite;
class TextField;

/// The way into guilds: the channel's guilds with a search, and their ranking with the season's reward. It holds only
/// copies of the server's last reply.
class GuildListMgr final : public ScrollPopup<GuildListMgr> {
 public:
  void Show();
  /// Reloads the open tab.
  void SetScreen();
  void Click_Close();

  // What a request and its reply call, in this order.
  void ResetGuildList();
  void SetGuildList(Guild guild) { guilds_.push_back(std::move(guild)); }
  void ShowGuildList();

  const Guild& GetGuild(int row) const { return guilds_[row]; }

  void Bind(Binder& layout) override;
  void OnDisable() override { _isCoolTime = false; }

  Guild _MyGuild;
  GuildSeason _MyGuildSeason;

 private:
  enum Tabs { ListTab, RankingTab, TabCount };
  enum Labels { CreateCaption, MyRank, MyPoints, MyName, LabelCount };
  enum Objects { ListPanel, RankingPanel, RewardButton, MyGuild, NoGuild, NothingFound, ObjectCount };

  void Tab_List() { ChooseTab(ListTab); }
  void Tab_Ranking() { ChooseTab(RankingTab); }
  void ChooseTab(Tabs tab);
  void LoadTab(Tabs tab);
  Routine WaitCoolTime();
  void ShowMyGuild();
  void Click_Search();
  void Click_Create();
  void Click_Reward();
  void GetSaveRank();

  List<Guild> guilds_;
  Tabs _Selected = ListTab;
  bool _isCoolTime = false;  // The tab was changed within the last second.
  Array<Ref<Sprite>, TabCount> _Tab;
  Array<Ref<Label>, LabelCount> _Labels;
  Array<Ref<Object>, ObjectCount> _Objs;
  Ref<GuildEmblem> _Emblem;
  Ref<TextField> _Input;
  Ref<Sprite> _GuildCreateButtonSprite;
};

}  // namespace tenfold
