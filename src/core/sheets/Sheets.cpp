/*
 * Joins the single sheet classes: it picks the loader for a sheet by name and answers questions
 * that need several tables at once. TableNames and LoadTable share one list, so a sheet is known
 * to both or to neither. For line-ups, CheckPartyEffect finds the earned effects, and
 * CalcPartyEffectBuffs turns their skills into buffs.
 */
#include "core/sheets/Sheets.h"

#include <algorithm>

#include "host/platform/Format.h"

namespace tenfold {
namespace {

struct Loader {
  std::string_view sheet;
  // Loaders inherited from the sheet classes convert to this pointer type implicitly.
  void (Sheets::*load)(std::string_view _CSV);
};

// The names are compared exactly, with case and spelling, so they have to equal the listed ones:
// "item" is lower case, and "Porbability" has to stay. A new sheet needs a line here, or LoadSheet
// passes over it.
const Loader kLoaders[] = {
    {"Achievement", &Sheets::LoadAchievement},
    {"Achievement_Order", &Sheets::LoadAchievement_Order},
    {"Achievement_Period", &Sheets::LoadAchievement_Period},
    {"Achievement_Type", &Sheets::LoadAchievement_Type},
    {"Artifact", &Sheets::LoadArtifact},
    {"Attendance", &Sheets::LoadAttendance},
    {"Awaken_Porbability", &Sheets::LoadAwaken_Porbability},
    {"Channel", &Sheets::LoadChannel},
    {"ChargedItem", &Sheets::LoadChargedItem},
    {"Dungeon", &Sheets::LoadDungeon},
    {"Ep_Zone", &Sheets::LoadEp_Zone},
    {"Episode", &Sheets::LoadEpisode},
    {"Event", &Sheets::LoadEvent},
    {"Event_Count", &Sheets::LoadEvent_Count},
    {"Exploration", &Sheets::LoadExploration},
    {"Fairy", &Sheets::LoadFairy},
    {"FairyAlbum", &Sheets::LoadFairyAlbum},
    {"Gacha", &Sheets::LoadGacha},
    {"Grade_Porbability", &Sheets::LoadGrade_Porbability},
    {"Hero", &Sheets::LoadHero},
    {"item", &Sheets::LoadItem},
    {"Package", &Sheets::LoadPackage},
    {"Party_Effect", &Sheets::LoadParty_Effect},
    {"Player_Lv", &Sheets::LoadPlayer_Lv},
    {"Player_Skill", &Sheets::LoadPlayer_Skill},
    {"Player_SkillOrder", &Sheets::LoadPlayer_SkillOrder},
    {"Quest", &Sheets::LoadQuest},
    {"Raid", &Sheets::LoadRaid},
    {"ResetItem", &Sheets::LoadResetItem},
    {"RewardBox", &Sheets::LoadRewardBox},
    {"RewardGroup", &Sheets::LoadRewardGroup},
    {"Secret_Store", &Sheets::LoadSecret_Store},
    {"Skill", &Sheets::LoadSkill},
    {"Stage", &Sheets::LoadStage},
    {"Start_Stat", &Sheets::LoadStart_Stat},
    {"Store_Daily", &Sheets::LoadStore_Daily},
    {"Store_Normal", &Sheets::LoadStore_Normal},
    {"Temple", &Sheets::LoadTemple},
    {"Tower", &Sheets::LoadTower},
    {"Upgrade_Result", &Sheets::LoadUpgrade_Result},
};

}  // namespace

std::vector<std::string_view> Sheets::TableNames() {
  std::vector<std::string_view> names;
  for (const Loader& loader : kLoaders) names.push_back(loader.sheet);
  return names;
}

void Sheets::LoadTable(std::string_view name, std::string_view _CSV) {
  const Loader* loader = std::ranges::find(kLoaders, name, &Loader::sheet);
  // An unknown name does nothing.
  if (loader != std::end(kLoaders)) (this->*loader->load)(_CSV);
}

// What an effect of this type compares with its targets; no target is -1.
int Sheets::PartyTrait(PartyEffectType type, int hero) const {
  switch (type) {
    case PartyEffectType::Race:
      return GetRace(hero);
    case PartyEffectType::Class:
      return GetType(hero);
    case PartyEffectType::Kizuna:
      return hero;
    default:
      return -1;
  }
}

std::vector<int> Sheets::CheckPartyEffect(std::span<const int> _Hero) const {
  std::vector<int> earned;
  for (const Party_Effect& effect : _Party_EffectTable) {
    // A copy to strike off from, since each hero may fill one target only. Targets 1, 1 against
    // heroes of races 1, 2, 1: the first and third hero strike one each, and the effect is earned.
    // With a single hero of race 1, one target stays open.
    std::vector<int> missing = effect._Target;
    for (const int hero : _Hero) {
      const auto target = std::ranges::find(missing, PartyTrait(effect._PartyEffectType, hero));
      if (target != missing.end()) missing.erase(target);
    }
    // An effect without targets is earned by any line-up, even an empty one.
    if (missing.empty()) earned.push_back(effect._IDX);
  }
  return earned;
}

std::vector<Sheets::BuffArray> Sheets::CalcPartyEffectBuffs(std::span<const int> _Hero) const {
  std::vector<BuffArray> buffs;
  for (const int skill : GetPartyEffectSkill(CheckPartyEffect(_Hero))) {
    // One entry per granted skill, even if the skill fills no slot, so the buffs of different
    // effects stay apart.
    BuffArray& buff = buffs.emplace_back();
    for (int slot = 0; slot < GetSkillEffectTypeCount(skill); ++slot) {
      const AbilityType ability = GetSkillEffectType(skill, slot);
      // A negative type marks an unused slot and must not reach at(). The value is assigned, not
      // added.
      if (ability >= 0) buff.at(ability) = GetSkillEffectValue(skill, slot);
    }
  }
  return buffs;
}

std::string Sheets::GetGachaName(int _Package, int _Num) const {
  const Gacha& reward = GetGacha(_Package, _Num);
  switch (reward._RewardType) {
    case GachaRewardType::HeroPiece:
      return GetItemName(reward._RewardID);
    case GachaRewardType::Hero:
      return GetHeroName(reward._RewardID);
    case GachaRewardType::Artifact:
      return GetArtifactName(reward._RewardID);
  }
  // Reached when the sheet holds a reward type outside the three cases; GetGachaInfo relies on the
  // empty name.
  return {};
}

std::string Sheets::GetGachaInfo(int _Package, int _Num, float _All) const {
  const std::string name = GetGachaName(_Package, _Num);
  // Without a name there is no percentage either, so the caller gets an empty text and not a lone
  // ",5%".
  return name.empty() ? name : Format("{0},{1}%", name, GetGachaPercent(_Package, _Num, _All));
}

}  // namespace tenfold
