#pragma once

#include "core/base/ScrollPopup.h"
#include "features/guild/Guild.h"
#include "features/guild/GuildLooks.h"
#include "features/guild/MyGuildCopy.h"

namespace tenfold {

class Button;
class Label;
class TextField;

/// The way into guilds: the channel's guilds with a search, and their ranking with the season's reward. It holds only
/// copies of the server's last reply.
class GuildListMgr final : public ScrollPopup<GuildListMgr>, public MyGuildCopy {
 public:
  void Show();
  /// Reloads the open tab.
  void SetScreen();
  /// These two open a tab and ask the server for its guilds.
  void SetGuildList() { LoadTab(ListTab); }
  void SetRanking() { LoadTab(RankingTab); }
  void Click_Close();

  // What a request and its reply call, in this order.
  void ResetGuildList();
  void SetGuildList(int _IDX, int _Public, const std::string& _Name, const std::string& _Info, int _Emblem0,
                    int _Emblem1, int _Color0, int _Color1, int _Limit, int _Lv, int _Exp, int _Point);
  /// Of the guild just added.
  void SetGuildRank(int _Rank) { guilds_.back()._GuildRank = _Rank; }
  void ShowGuildList();

  int GetGuildIDX(int row) const { return guilds_[row]._GuildIDX; }
  std::string GetGuildPublic(int row) const { return PublicText(guilds_[row]._GuildPublic); }
  const std::string& GetGuildName(int row) const { return guilds_[row]._GuildName; }
  const std::string& GetGuildInfo(int row) const { return guilds_[row]._GuildInfo; }
  int GetGuildEmblem0(int row) const { return guilds_[row]._GuildEmblem0; }
  int GetGuildEmblem1(int row) const { return guilds_[row]._GuildEmblem1; }
  Color GetGuildColor0(int row) const { return EmblemColor(guilds_[row]._GuildColor0); }
  Color GetGuildColor1(int row) const { return EmblemColor(guilds_[row]._GuildColor1); }
  int GetGuildLimit(int row) const { return guilds_[row]._GuildLimit; }
  int GetGuildLv(int row) const { return guilds_[row]._GuildLv; }
  int GetGuildExp(int row) const { return guilds_[row]._GuildExp; }
  int GetGuildPoint(int row) const { return guilds_[row]._GuildPoint; }
  int GetGuildRank(int row) const { return guilds_[row]._GuildRank; }

  void Bind(Binder& layout) override;
  void OnDisable() override { _isCoolTime = false; }

 private:
  enum Tabs { ListTab, RankingTab, TabCount };
  // The fixed captions fill 0, 2 to 6 and 12.
  enum Labels {
    Title,
    CreateCaption,
    SearchCaption,
    ListTabCaption,
    RankingTabCaption,
    InfoCaption,
    PointsCaption,
    MyRank,
    MyPoints,
    MyName,
    RewardCaption,
    TabCaption,
    RankingNote,
    LabelCount
  };
  enum Objects { ListPanel, RankingPanel, RewardButton, ObjectCount };

  void Tab_List();
  void Tab_Ranking();
  /// Takes the tap on a tab and starts the lock, unless that tab is open or the lock is on.
  bool AcceptTab(Tabs tab);
  void LoadTab(Tabs tab);
  Routine WaitCoolTime();
  void ShowMyGuild();
  void Click_Search();
  void Click_Create();
  void Click_Reward();
  void GetSaveRank();

  List<ListedGuild> guilds_;
  Tabs _Selected = ListTab;
  bool _isCoolTime = false;  // The tab was changed within the last second.
  Array<Ref<Button>, TabCount> _Tab;
  Array<Ref<Label>, LabelCount> _Labels;
  Array<Ref<Object>, ObjectCount> _Objs;
  Ref<GuildEmblem> _Emblem;
  Ref<TextField> _Input;
  Ref<Sprite> _GuildCreateButtonSprite;
};

}  // namespace tenfold
