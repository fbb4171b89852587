/*
 * Makes one random change to the player per call, for tests that want long mixed histories of
 * state changes. ApplyRandomOperation picks a function from a table, and that function draws its
 * arguments through Below and OneIn, tests the state the change depends on, and then calls
 * PlayerMgr. Some operations also call Network() themselves once the state is in place. The draws
 * come from the shared Random service, so adding, removing or reordering a draw shifts whatever
 * follows it in a seeded run.
 */
#include "player/RandomOperations.h"

#include <cmath>

#include "host/platform/Format.h"
#include "host/runtime/Random.h"
#include "host/runtime/Service.h"
#include "player/state/PlayerMgr.h"
#include "player/state/StateServices.h"

namespace tenfold {
namespace {

using namespace state_services;

PlayerMgr& Player() { return *PlayerMgr::Instance(); }
// The bound is exclusive: callers use the result directly as an index into something of that size,
// so count must be at least 1.
int Below(int count) { return Service<Random>().Int(0, count); }
bool OneIn(int count) { return Below(count) == 0; }

// Draws again until it hits a hero whose level is not negative, a negative level meaning that the
// player does not own the hero. The player must own at least one hero, or the loop never ends.
int OwnedHero() {
  for (;;) {
    if (const int hero = Below(Csv().GetHeroCnt()); Player().GetHeroLv(hero) >= 0) return hero;
  }
}

void Earn() {
  Player().AddResource(Below(Csv().GetItemCnt()), 1 + Below(500), true);
  // Gold spans thirty powers of ten, from 1 to nearly 1e30, so it also reaches amounts at which a
  // double no longer holds each whole number.
  Player().AddResource(PaymentType::Gold, Service<Random>().Float(1, 10) * std::pow(10.0, Below(30)), true);
}

void Spend() {
  // Half of the draws stay below Scroll, so those low slots are spent from more often than an even
  // pick over the items would give.
  const int slot = Below(OneIn(2) ? PaymentType::Scroll : Csv().GetItemCnt());
  // The price is zero to ten tenths of the balance. With 7 in the slot and a draw of 5 it is 3.5:
  // gold pays 3.5, another item pays 3. The min below keeps a rounding error from asking for more
  // than is there.
  const double price = Player().GetResource(slot) * Below(11) / 10;
  Player().UseResource(slot,
                       std::min(Player().GetResource(slot), slot == PaymentType::Gold ? price : std::floor(price)));
}

void UseTicket() {
  if (const int item = Below(Csv().GetChargedItemCnt()); Player().GetChargedItem(item) > 0)
    Player().UseChargedItem(item);
}

void Boost() {
  // One time in four the boost is ended instead of started. Otherwise the speed is 2 or 3, given
  // with a length of 1 to 3600, while the automatic skill takes a point in time counted from
  // Now().
  if (OneIn(4)) return Player().ChangeSpeed(1, 0, false);
  Player().ChangeSpeed(2 + Below(2), 1 + Below(3600), true);
  Player().SetAutoSkill(Now() + Below(3600), true);
}

void Advance() {
  Player().AddStage(OneIn(2), 1 + Below(5), OneIn(4));
  Player().AddEXP(Below(400));
  Player().AutoCollectFairy();
}

void Rebirth() {
  // The state decides whether a rebirth is possible, so early in a run this operation often does
  // nothing. The levels, gold and stage are put back before the resurrection is added.
  if (!Player().GetEnableResurrection()) return;
  Player().ResetAllHeroLv();
  Player().ResetFairyLv();
  Player().ResetResource(PaymentType::Gold);
  Player().SetStage(Player().GetRebirthStage(), true);
  Player().AddResurrection();
}

void EnterMode() {
  if (OneIn(2)) Player().AddDungeonE(Below(Csv().GetDungeonContentCount()));
  Player().UserDungeon(Below(Csv().GetDungeonCount()));
  if (Player().GetTower() > 0) Player().UseTower();
  // Keeps the floor below the tower's count. With 10 floors, floor 8 may still go up because 9 <
  // 10, while floor 9 starts over.
  Player().GetFloor() + 1 < Csv().GetTowerCnt() ? Player().AddFloor() : Player().ResetFloor();
}

void Duel() {
  Player().SetColosseumHeroSlot(0, OwnedHero());
  Player().AddColosseumCnt();
  // A third of the duels are cancelled after being counted by AddColosseumCnt; the others are won
  // with a value from 11 to 17.
  OneIn(3) ? Player().CancelColosseum() : Player().AddColosseumWin(11 + Below(7));
}

void GrowHero() {
  // Heroes without an awakening item are never drawn here. One that the player already owns may be
  // drawn again, which covers duplicates.
  if (const int drawn = Below(Csv().GetHeroCnt()); Csv().GetAwakenItem(drawn) >= 0)
    Player().AddHero(drawn, HeroSource::Gacha, true);
  const int hero = OwnedHero();
  Player().SetHeroLv(hero, 1 + Below(10));
  if (OneIn(3) && Player().GetHeroGrade(hero) < Csv().GetHeroMaxGrade(hero)) Player().AddHeroGrade(hero);
  if (OneIn(3) && Player().GetHeroAwaken(hero) < Csv().GetHeroMaxAwaken(hero)) Player().AddHeroAwaken(hero);
}

void FormParty() {
  // Each party is reset, given one owned hero at a random position, and sent after that, so the
  // request describes the finished party.
  Player().ResetHeroSlot();
  Player().SetHeroSlot(Below(kPartySize), OwnedHero());
  Network().UpdatePlayerHeroSlot();
  Player().ResetTowerHeroSlot();
  Player().SetTowerHeroSlot(Below(kPartySize), OwnedHero());
  Network().UpdatePlayerTowerHeroSlot();
}

void Artifact() {
  // With no artifact there is no index to draw, so one has to be added first. Later one call in
  // three still adds, and the rest work on an existing artifact.
  if (Player().GetArtifactCnt() == 0 || OneIn(3))
    return Player().AddArtifact(Below(Csv().GetArtifactCount()), 1 + Below(2), Below(3));
  const int id = Player().GetArtifactIDX(Below(Player().GetArtifactCnt()));
  if (Player().GetArtifactEnchant(id) < Player().GetArtifactMaxEnchant(id)) Player().AddArtifactEnchant(id, 1);
  // Removal comes after the enchantment because both use the same id.
  OneIn(2) ? Player().RemoveArtifact(id) : Player().SetArtifactEquip(id, Below(2));
}

void Fairy() {
  Player().AddFairyLv(1 + Below(10));
  Player().StartFairyWork();
  if (const int count = Player().GetFairyAlbumCount(); count > 0)
    Player().SelectFairy(Player().GetFairyAlbumIDX(Below(count)));
}

void Skill() {
  if (const int skill = Below(Csv().GetPlayerSkillCount()); !Player().GetPlayerSkillIsMaxEnchant(skill)) {
    Player().AddPlayerSkillEnchant(skill, 1);
    Player().UpdatePlayerSkillBuff();
  }
}

void Goal() {
  constexpr std::array kCounted{
      GoalType::HeroLevelsBought,        GoalType::BossesBeaten,         GoalType::DungeonClears, GoalType::RaidClears,
      GoalType::TreasureEnemiesDefeated, GoalType::TowerEnemiesDefeated, GoalType::ArenaFights};
  // Progress and claim are drawn independently: the goal tested below need not be the one that has
  // just advanced, and it is claimed only if its conditions already hold.
  Player().AddGoalProgress(kCounted[Below(kCounted.size())], 1 + Below(20));
  const int category = Below(kAchieveTypeCount);
  const int goal = Below(Player().AchievementCheckerCnt(category));
  if (Player().IsAchievementClaimable(category, goal)) Player().AddAchievementChecker(category, goal);
}

void Mission() {
  if (const int mission = Below(Csv().GetEventCount()); !Player().GetEventCheck(mission))
    Player().CompleteEventCheck(mission);
  if (Player().GetQuest() < Csv().GetQuestCnt()) Player().SetQuest(1, true);
}

void Shop() {
  const int counter = Below(Csv().GetResetItemCnt());
  // Counters and store slots are reset at random before the last step uses a slot, so a slot
  // refilled in this call can be used up in the same call.
  OneIn(4) ? Player().ResetResetItem(counter) : Player().AddResetItem(counter, 1);
  const int package = Csv().GetStore_DailyPackageID(Below(Csv().GetStore_DailyCnt()));
  if (Player().CheckStoreDaily(package)) Player().SetStoreDaily(package, 30, true);
  if (OneIn(10)) Player().ResetSecret_Store(0);
  if (const int slot = Below(PlayerMgr::kSecretStoreSlots); Player().GetSecret_StoreSCnt(0, slot) > 0)
    Player().UseSecret_StoreSCnt(0, slot);
}

void Explore() {
  const int town = Below(2);  // few towns, so that the same hero comes and goes while the requests still wait
  const int sent = Player().GetExplorationHeroCnt(town);
  // A full town must lose a hero before another can join. The test for sent > 0 keeps Below from
  // being asked for a position in an empty town.
  if (sent == kPartySize || (sent > 0 && OneIn(2))) Player().RemoveExplorationHero(town, Below(sent));
  if (const int hero = Below(3); Player().CheckExplorationHero(hero)) Player().AddExplorationHero(town, hero, true);
  Player().SetExplorationTime(town, OneIn(2) ? -1 : Now() + Below(3600), true);
}

void Record() {
  Player().SetTemple(Below(4), true);
  Player().AddConnection(Below(10), true);
  // The name holds Hangul, a space and quotation marks, so it passes only if requests escape their
  // text properly.
  Player().SetName(Format("길손 \"{0}\"", Below(1000)));
  Network().UpdatePlayerName();
}

}  // namespace

void ApplyRandomOperation() {
  // The array deduces its size, so a new operation needs only its name here. Each entry is equally
  // likely, and a changed list changes what a given seed plays.
  constexpr std::array kOperations{Earn,      Spend, UseTicket, Boost,     Advance,  Rebirth,
                                   EnterMode, Duel,  GrowHero,  FormParty, Artifact, Fairy,
                                   Skill,     Goal,  Mission,   Shop,      Explore,  Record};
  kOperations[Below(kOperations.size())]();
}

}  // namespace tenfold
