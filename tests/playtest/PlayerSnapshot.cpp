/*
 * Turns a player's state into a map from names to values, so that two snapshots can be compared
 * name by name and each difference told in a line. The constructor fills the map group by group.
 * Things the player lacks, such as heroes not owned, get no entry, so a gain or loss shows as a
 * name that only one side has. Values are compared as text, except for resources, which stay
 * numbers and may differ by a rounding error.
 */
#include "playtest/PlayerSnapshot.h"

#include <cmath>

#include "core/sheets/CSVMgr.h"
#include "host/platform/Format.h"
#include "hud/tutorial/TutorialMgr.h"
#include "player/state/PlayerMgr.h"

namespace tenfold {
namespace {

// Calls can be nested for tables: At(At("Secret_Store", 1), 2) gives "Secret_Store[1][2]".
std::string At(std::string_view name, const FormatArgument& key) { return Format("{0}[{1}]", name, key); }

// A balance travels as the old amount and the change, each cut to 15 digits. When most of a fortune is spent, what was
// cut shows in the rest. Whole amounts below a billion still have to be exact.
bool SameBalance(double a, double b) { return std::abs(a - b) <= 1e-4 + 1e-10 * std::abs(a); }

}  // namespace

// A second value under the same name would replace the first without a word, so each name must be
// used for one thing only.
template <class T>
void PlayerSnapshot::Note(const std::string& name, const T& value) {
  values_[name] = ToText(value);
}

// The names carry the index, so a list that has grown by a login shows up as names that the
// earlier snapshot lacks.
template <class Values>
void PlayerSnapshot::NoteEach(const std::string& name, const Values& values) {
  for (int index = 0; index < values.Count(); ++index) Note(At(name, index), values[index]);
}

// Everything is copied here and nothing refers to the player afterwards, so Session::Mismatches
// can kill the game and still use the snapshot.
PlayerSnapshot::PlayerSnapshot(const PlayerMgr& player) {
  NoteAccount(player);
  NoteStandings(player);
  NoteCollections(player);
  NoteGoals(player);
  NoteStore(player);
}

void PlayerSnapshot::NoteAccount(const PlayerMgr& player) {
  Note("IDX", player._IDX);
  Note("Channel", player._Channel);
  Note("Name", player._Name);
  Note("Lv", player._Lv);
  Note("Exp", player._Exp);
  Note("Stage", player._Stage);
  Note("Resurrection", player._Resurrection);
  Note("Temple", player._Temple);
  Note("AutoSkill", player._AutoSkill);
  Note("PlaySpeed", player._PlaySpeed);
  Note("PlaySpeedTime", player._PlaySpeedTime);
  Note("Floor", player._Floor);
  Note("Tower", player._Tower);
  Note("Dungeon", player._Dungeon);
  for (int content = 0; content < player._DungeonE.Count(); ++content) {
    Note(At("DungeonE", content) + ".Entrances", player.GetDungeonEEntranceCount(content));
    Note(At("DungeonE", content) + ".Bought", player.GetDungeonEBuyCount(content));
  }
  // Resources go straight into the map, past Note, which would turn them into text. As numbers
  // they get the tolerance of SameBalance.
  for (int slot = 0; slot < player._Resource.Count(); ++slot) values_[At("Resource", slot)] = player._Resource[slot];
  NoteEach("ChargedItem", player._ChargedItem);
  NoteEach("ChargedTime", player._ChargedTime);
}

// The arena rank is left out: it moves with the other players' scores.
void PlayerSnapshot::NoteStandings(const PlayerMgr& player) {
  Note("Guild", player._Guild);
  Note("Member", player._Member);
  Note("GuildReward", player._GuildReward);
  Note("ColosseumNum", player._ColosseumNum);
  Note("C_Win", player._C_Win);
  Note("C_Cnt", player._C_Cnt);
  Note("C_Score", player._C_Score);
  NoteSeason("SaveRank", player._SaveRank, player._SaveScore, player._SaveLast);
  NoteSeason("SaveBattleRank", player._SaveBattleRank, player._SaveBattleScore, player._SaveBattleLast);
}

// A season that was claimed and one that never was are the same thing.
void PlayerSnapshot::NoteSeason(const std::string& name, int rank, int score, int players) {
  // The text puts the players before the score: rank 3 with a score of 250 among 100 players reads
  // "3 of 100 with 250".
  if (rank > 0) Note(name, Format("{0} of {1} with {2}", rank, players, score));
}

void PlayerSnapshot::NoteCollections(const PlayerMgr& player) {
  for (int id = 0; id < player._Hero.Count(); ++id) {
    const PlayerMgr::Hero& hero = player._Hero[id];
    if (hero.IsOwned())
      Note(At("Hero", id), Format("level {0} grade {1} awakening {2}", hero._Lv, hero._Grade, hero._Awaken));
  }
  NoteEach("HeroSlot", player._HeroSlot);
  NoteEach("T_HeroSlot", player._T_HeroSlot);
  NoteEach("C_HeroSlot", player._C_HeroSlot);
  // Named by their own number and not by their place in the list, so a login that returns them in
  // another order makes no mismatch.
  for (const PlayerMgr::Artifact& artifact : player.artifacts_) {
    Note(At("Artifact", artifact._ArtifactIDX),
         Format("type {0} enchant {1} awakening {2} equip {3}", artifact._ArtifactType, artifact._ArtifactEnchant,
                artifact._ArtifactAwaken, artifact._ArtifactEquip));
  }

  Note("Fairy", player._Fairy);
  Note("FairyLv", player._FairyLv);
  Note("FairyWorkTime", player._FairyWorkTime);
  for (int fairy = 0; fairy < CSVMgr::Instance()->GetFairyAlbumCount(); ++fairy) {
    // A login collects the fairies that are due.
    Note(At("FairyAlbum", fairy), player.GetHasFairyAlbum(fairy) || player.MeetsAlbumRequirement(fairy));
  }
  NoteEach("PlayerSkill", player._PlayerSkills);

  NoteEach("ExplorationTime", player._ExplorationTime);
  for (int town = 0; town < player._ExplorationHero.Count(); ++town) {
    NoteEach(At("ExplorationHero", town), player._ExplorationHero[town]);
  }
}

void PlayerSnapshot::NoteGoals(const PlayerMgr& player) {
  Note("Quest", player._Quest);
  Note("Attendance", player._Attendance);
  for (int category = 0; category < kAchieveTypeCount; ++category) {
    NoteEach(At("AchievementValue", category), player._AchievementValue[category]);
    NoteEach(At("AchievementChecker", category), player._AchievementChecker[category]);
  }
  Note("EventDays", player._EventDays);
  for (int type = 0; type < player._EventValues.Count(); ++type)
    Note(At("EventValue", type), ToInt(player._EventValues[type]));
  NoteEach("EventCheck", player._EventChecks);
  // The number is part of the name and the value is fixed, so neither order nor repeats matter
  // here.
  for (int id : player._Connection) Note(At("Connection", id), "made");

  // The server hears of a tutorial only at its end, and keeps no steps.
  const std::string running = TutorialMgr::Instance() ? TutorialMgr::Instance()->_PlayingTutorial : "";
  for (const auto& [name, step] : player._Tutorial) {
    if (name != running) Note(At("Tutorial", name), "done");
  }
}

void PlayerSnapshot::NoteStore(const PlayerMgr& player) {
  NoteEach("ResetItem", player._ResetItem);
  for (const PlayerMgr::DailyPackage& package : player.dailyPackages_) {
    Note(At("StoreDaily", package._StoreDailyID), package._StoreDailyCnt);
  }
  for (int tab = 0; tab < player._Secret_Store.Count(); ++tab) {
    for (int slot = 0; slot < PlayerMgr::kSecretStoreSlots; ++slot) {
      const PlayerMgr::Secret_Store& offer = player.Offer(tab, slot);
      Note(At(At("Secret_Store", tab), slot),
           Format("list {0} product {1} left {2}", offer._S_Limit, offer._S_Num, offer._S_Cnt));
    }
  }
}

std::string PlayerSnapshot::TextOfValue(const Value& value) {
  // Serves the messages and Describe only. Balances are compared as numbers, never by this text.
  return std::visit([](const auto& held) { return ToText(held); }, value);
}

std::string PlayerSnapshot::Describe() const {
  std::string lines;
  for (const auto& [name, value] : values_) lines += Format("{0}: {1}\n", name, TextOfValue(value));
  return lines;
}

// The first pass finds what changed or vanished, the second only what is new in the later
// snapshot, so no name is reported twice. Within each pass the lines are sorted by name, as the
// map is. An empty result means that the two agree.
std::vector<std::string> PlayerSnapshot::Mismatches(const PlayerSnapshot& later) const {
  const auto same = [](const Value& a, const Value& b) {
    const double* balance = std::get_if<double>(&a);
    // A name must hold the same kind of value in both snapshots, or std::get throws. The tolerance
    // grows with the earlier balance: 500 may be off by about 0.0001, but 1e15 by about 100000.
    return balance ? SameBalance(*balance, std::get<double>(b)) : a == b;
  };

  std::vector<std::string> lines;
  for (const auto& [name, value] : values_) {
    const auto other = later.values_.find(name);
    if (other == later.values_.end()) {
      lines.push_back(Format("{0}: {1}, then nothing", name, TextOfValue(value)));
    } else if (!same(value, other->second)) {
      lines.push_back(Format("{0}: {1}, then {2}", name, TextOfValue(value), TextOfValue(other->second)));
    }
  }
  for (const auto& [name, value] : later.values_) {
    if (!values_.contains(name)) lines.push_back(Format("{0}: nothing, then {1}", name, TextOfValue(value)));
  }
  return lines;
}

}  // namespace tenfold
