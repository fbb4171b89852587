/*
 * Spends the player's tickets and entries on the side modes. Each habit first checks that an
 * attempt is left, then goes through the challenge menu and returns once the fight is entered,
 * leaving the fight itself to the bot's ordinary turns. Results come back through the diary, where
 * a defeat makes later visits in the same life more careful.
 */
#include <algorithm>

#include "modes/arena/OpponentMgr.h"
#include "modes/challenge/ChallengeMgr.h"
#include "modes/dungeon/DungeonClear.h"
#include "modes/tower/TowerMgr.h"
#include "playtest/bot/Habits.h"

namespace tenfold::bot {
namespace {

constexpr int kEverydayDungeon = 0;

void Open(Bot& bot, std::string_view entry) {
  bot.Tap("BottomUIMgr/Challenge");
  bot.Tap(fmt::format("ChallengeMgr/{}", entry));
}

/// The first difficulty not yet cleared or, after a defeat in this life, the last one that is.
int NextDifficulty(const Bot& bot, std::string_view scene, int difficulties, auto isCleared) {
  // With five difficulties and the first three cleared this gives 3, or 2 after a defeat. With all
  // cleared it stops at 4, the last one, so the result is always a valid index as long as there is
  // at least one difficulty. A rebirth starts a new life and lifts the step back.
  int difficulty = 0;
  while (difficulty < difficulties - 1 && isCleared(difficulty)) ++difficulty;
  return bot.diary.HasLostInThisLife(scene) ? std::max(difficulty - 1, 0) : difficulty;
}

}  // namespace

void PlayEventStage(Bot& bot) {
  // Besides a ticket, this asks for a first win over a boss, taken from the diary and not from the
  // player's state.
  if (Player().GetChargedItem(ChargedItemType::EventTicket) == 0 || !bot.diary.FirstWin("Boss")) return;
  Open(bot, "EventStage");
  bot.Tap("EventContentMgr/Enter");
}

void PlayDungeon(Bot& bot) {
  if (!ChallengeMgr::IsUnlocked(ChallengeType::Daily) || Player().GetDungeon() == 0) return;
  const int difficulty = NextDifficulty(bot, "Dungeon", Sheet().GetDungeonDifficultyCount(kEverydayDungeon), [](int d) {
    return HasClearedDungeon(Sheet().GetDungeonIDX(kEverydayDungeon, d));
  });
  Open(bot, "Dungeon");
  bot.Tap(fmt::format("DungeonContentMgr/{}/Enter", kEverydayDungeon));
  bot.Tap(fmt::format("DungeonDifficultyMgr/{}/Enter", difficulty));
}

void PlayRaid(Bot& bot) {
  constexpr int kType = 0;
  if (!ChallengeMgr::IsUnlocked(ChallengeType::Boss) || Player().GetChargedItem(ChargedItemType::RaidTicket) == 0)
    return;
  const int difficulty = NextDifficulty(bot, "Raid", Sheet().GetRaidDifficultyCnt(kType), [](int d) {
    // Raids have no cleared flag here: one counts as cleared when the player holds its reset item.
    return Player().GetResetItem(Sheet().GetRaidResetItemIDX(Sheet().GetRaidIDX(kType, d))) > 0;
  });
  Open(bot, "Raid");
  bot.Tap(fmt::format("RaidContentMgr/{}/Enter", kType));
  bot.Tap(fmt::format("RaidDifficultyMgr/{}/Enter", difficulty));
}

// It climbs until it is beaten, and then takes the day's prize.
void ClimbTower(Bot& bot) {
  if (!ChallengeMgr::IsUnlocked(ChallengeType::Tower) || Player().GetTower() == 0) return;
  Open(bot, "Tower");
  // Read once, before any fight is entered, so the last line of this function still tests the
  // floor on which the visit began.
  const int floor = Player().GetFloor();
  // On floor 0 nothing is claimed, so even after a defeat the bot enters again. Higher up, a
  // defeat in this life or the top floor ends the climb.
  if (floor > 0 && (bot.diary.HasLostInThisLife("Tower") || IsTowerTop(floor))) {
    return bot.TapAndConfirm("TowerInfoMgr/Claim");
  }
  // The editor is opened only if the tower's own party is not the best one already, which saves
  // the taps on most later visits.
  if (!FieldsBestParty(&PlayerMgr::GetTowerHeroSlot)) {
    bot.Tap("TowerInfoMgr/Register");
    FillEditor(bot);
  }
  bot.Tap("TowerInfoMgr/Enter");
  // A climb from floor 0 needs one more tap to start.
  if (floor == 0) bot.Tap("TowerInfoMgr/0/Start");
}

// It picks the opponent of the lowest level.
void FightInArena(Bot& bot) {
  if (!ChallengeMgr::IsUnlocked(ChallengeType::Arena)) return;
  if (Player().GetChargedItem(ChargedItemType::ColosseumTicket) == 0) return;
  Open(bot, "Arena");
  if (!FieldsBestParty(&PlayerMgr::GetColosseumHeroSlot)) {
    bot.Tap("ColosseumInfoMgr/SetParty");
    FillEditor(bot);
  }
  bot.Tap("ColosseumInfoMgr/Enter");
  // The opponents are read only after their list is on screen, so that the places match the
  // buttons.
  bot.WaitFor("OpponentListMgr/0/Fight");
  const OpponentMgr& opponents = *OpponentMgr::Instance();
  int weakest = 0;
  // Place 0 is the first candidate and a negative id ends the list. Ties keep the earlier place:
  // levels 12, 9 and 9 pick place 1.
  for (int place = 1; opponents.GetPlayerIDX(place) >= 0; ++place) {
    if (opponents.GetOpponent(place)._PlayerLv < opponents.GetOpponent(weakest)._PlayerLv) weakest = place;
  }
  bot.Tap(fmt::format("OpponentListMgr/{}/Fight", weakest));
}

}  // namespace tenfold::bot
