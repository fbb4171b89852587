#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/base/SingleTon.h"
#include "host/platform/Http.h"

namespace tenfold {

class Json;

/// The game server's only client. An operation reads the player state as it is now and queues a request; the send loop
/// posts them one at a time, in order. Nothing is retried: a failure restarts the game at the title, and the next login
/// brings the server's state back. Each section has a source file.
class NetworkMgr final : public SingleTon<NetworkMgr> {
 public:
  using Handler = void (NetworkMgr::*)(const Json& _Data);

  /// One queued request.
  struct Data {
    std::string _Url;               // the endpoint
    HttpForm _Form;                 // the ciphered document
    std::string _Function;          // a newer request with this key replaces it; empty for none
    Handler _OnFinished = nullptr;  // is given the reply's "Data"
  };

  // ---- The queue (NetworkMgr.cpp) ----

  std::string _Key;  // the pass phrase of the cipher shared with the server, from the deployment

  void AddDatatList(Data _Data);
  /// Empties the queue and starts sending.
  void StartPost();
  void StopPost();
  bool IsQueueEmpty() const { return _DataList.empty(); }
  /// For the moment before quitting: sends what is queued, for three real seconds at most. Sends nothing once the
  /// server or the clock check has turned this game away.
  Routine Drain();

  // ---- Clock check, login and withdrawal (Session.cpp) ----

  void Time();
  void Login();
  void Out();

  // ---- The account's own row (PlayerRow.cpp) ----

  void UpdateChannel();
  void UpdatePlayerQuest();
  void UpdatePlayerTemple();
  void UpdatePlayerAutoSkill();
  /// These two clear a season's result once its reward is paid.
  void UpdatePlayerCRank();
  void UpdatePlayerBRank();
  void UpdatePlayerDungeon();
  void UpdatePlayerTower();
  void UpdatePlayerResurrection();
  void UpdatePlayerName();
  void UpdatePlayerStage();
  void UpdatePlayerFloor();
  void UpdatePlayerExp();
  /// These two add to the server's totals.
  void UpdatePlayerGuildPoint(int _Point);
  void UpdatePlayerBattlePoint(int _Point);
  void UpdatePlayerFairy();
  void UpdatePlayerFairyLv();
  void UpdatePlayerFairyWork();
  void UpdatePlayerPlaySpeed(int _Speed);
  void UpdatePlayerHeroSlot();
  void UpdatePlayerTowerHeroSlot();
  void UpdatePlayerGuildReward();

  // ---- Rows of the keyed tables (TableRows.cpp) ----

  void UpdateTuto(const std::string& _Tutorial);
  void UpdateConnection(int _IDX);
  void UpdateSecret_Store(int _Tab, int _Num);
  void UpdatePlayerDungeonE(int _Num);
  void UpdateResetItem(int _RI_IDX);
  void UpdateStoreDaily(int _PackageID, int _SD_Cnt);
  void UpdateChargedItem(int _Num);
  void UpdatePlayerSkill(int _Num);
  void UpdateAchievementChecker(int _Category, int _Num);
  void UpdateAchievementValue(int _Category, int _Type);
  void UpdateEventValue(int _Type);
  void UpdateEventCheck(int _IDX);
  void UpdateExplorationTime(int _ET_IDX, double _ET_Time);
  void UpdateResurrectionLog(int _Stage, int _IsAdsReward, int _IsDiamondReward, double _Item);
  void InsertExplorationHero(int _EH_IDX, int _EH_Hero);
  void UpdatePackageLog(int _P_IDX, const std::string& _Sku);
  void DeleteArtifact(int _A_IDX);
  void DeleteMail(double _IDX);
  void DeleteExplorationHero(int _EH_IDX, int _EH_Hero);

  // ---- Balances and collections (Belongings.cpp) ----

  /// Call it before the balance changes: the request carries the old balance and the signed change.
  void UpdateResource(int _Num, double _Value);
  /// The rebirth's two resets: gold, and the level of every hero.
  void ResetResource();
  void ResetHero();
  void UpdateHero(int _HeroNum, int _Log);
  void UpdateArtifact(int _A_IDX, int _A_Log);
  void UpdateFairyAlbum();

  // ---- Mail and coupons (Mail.cpp) ----

  /// Mails the player a reward of an ItemType.
  void InsertMail(int _Name, int _Info, int _Type, int _IDX, int _Value);
  void UpdateMail(double _IDX, double _Value);
  void SelectMail(int _Type);
  void CheckCoupon(const std::string& _Coupon);

  // ---- Draws (Gacha.cpp) ----

  void UpdateGacha(int _PackageID, int _Count, bool _Tutorial);

  // ---- The arena (Arena.cpp) ----

  void CheckColosseum();
  void UpdateColosseum();
  /// 1 draws new opponents, 0 asks for the current ones.
  void SelectOpponent(int _Reset);

  // ---- Leaderboards (Rankings.cpp) ----

  void SelectRanking(int _Type);

  // ---- Guilds (Guilds.cpp) ----

  void SelectGuild(const std::string& _Name, int _Ranking);
  void SelectGuildInfo(int _G_IDX);
  void JoiningGuild(int _G_IDX, int _G_Public);
  void SecessionGuild();
  void CreateGuild(const std::string& _Name, const std::string& _Info, const std::string& _Limit, int _Public,
                   int _Emblem0, int _Emblem1, int _Color0, int _Color1);
  void UpdateGuild(const std::string& _Info, const std::string& _Limit, int _Public, int _Emblem0, int _Emblem1,
                   int _Color0, int _Color1);
  void UpdateGuildPoint(int _Point);
  void UpdateGuildName(const std::string& _Name);
  void DeleteGuild();
  void UpdateGuildMember(int _M_Num, int _M_IDX, int _M_Member);

 private:
  using Entry = std::shared_ptr<const Data>;

  void OnWake() override;

  void RemoveDataList(const Entry& _Data);
  void DropQueued(std::string_view key);
  Routine Post();
  /// Its argument is not read.
  Routine TimeOut(Entry _Data);
  void Receive(Entry request, const HttpReply& reply);
  bool Check(const Json& _Check);
  void RefuseWithNotice(int noticeText, Action onClose);
  /// Until the next login not even a drain sends anything.
  void StopForGood();
  void RestartAtTitle();
  /// Whether a newer request has replaced the one whose reply is being handled.
  bool IsSuperseded() const;

  void TimeReceive(const Json& _Data);
  void LoginReceive(const Json& _Data);
  void OutReceive(const Json& _Data);
  void SelectMailReceive(const Json& _Data);
  void CheckCouponReceive(const Json& _Data);
  void UpdateGachaReceive(const Json& _Data);
  void FixedGachaReceive(const Json& _Data);
  void BeginSeason(const Json& data);
  void CheckColosseumReceive(const Json& _Data);
  void UpdateColosseumReceive(const Json& _Data);
  void SelectOpponentReceive(const Json& _Data);
  void SelectRankingReceive(const Json& _Data);
  void SelectGuildReceive(const Json& _Data);
  void SelectGuildInfoReceive(const Json& _Data);
  void JoiningGuildReceive(const Json& _Data);
  void SecessionGuildReceive(const Json& _Data);
  void CreateGuildReceive(const Json& _Data);
  void UpdateGuildNameReceive(const Json& _Data);
  void DeleteGuildReceive(const Json& _Data);
  void UpdateGuildMemberReceive(const Json& _Data);

  std::vector<Entry> _DataList;  // oldest first; the request in flight stays until its reply is handled
  float _TimeOut = 20;           // seconds
  Entry inFlight_;
  bool welcome_ = false;  // sending has begun, and no check has turned the game away since
  bool draining_ = false;
};

}  // namespace tenfold
