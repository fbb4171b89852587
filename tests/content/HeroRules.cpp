/*
 * Checks heroes, their skills and the party effects. CheckHeroes first takes each hero through
 * stats, presentation and skill slots, with stricter rules for heroes a player can own, then turns
 * to the skills and party effects. A set of piece ids lives through the hero loop so that two
 * heroes cannot share one. Skill checks also compare the tuned numbers with the Korean and English
 * descriptions, so changing a value usually means changing its text.
 */
#include <fmt/format.h>

#include <algorithm>
#include <cstdlib>
#include <regex>

#include "content/Rules.h"
#include "core/sheets/ShownAbility.h"
#include "core/types/Abilities.h"
#include "core/types/Heroes.h"
#include "core/types/Items.h"

namespace tenfold::check {
namespace {

constexpr int kSkillSlots = 6;
// These three slots are cast, so they refuse passive skills; slots 1, 3 and 5 accept nothing else.
constexpr int kActiveSlot = 0, kAutoSlot = 2, kAwakenedSlot = 4;
constexpr int kEffectSlots = 5;
constexpr int kPassive = 1;
// Bounds both a hero's _HitEffect and a skill's _TargetEffect, which draw on the same prefabs.
constexpr int kLastHitEffect = 199;
constexpr std::string_view kHitEffects = "Prefab/effect/hiteffect";
constexpr int kGrantedHeroes[] = {18, 19, 29, 42, 55};  // The gods' gifts and the tutorial's draw.

void CheckStats(Row hero) {
  RequireRace(hero["_Race"]);
  RequireClass(hero["_Type"]);
  hero["_Grade"].Between(0, kTopGrade);
  hero["_Awaken"].Between(0, kTopAwakening);
  // Zero is refused here but allowed in the next group. For _CostPer this matters beyond the hero
  // itself, as PriceOfFirstLevels divides by the growth it yields.
  for (const char* stat : {"_Attack", "_AddAttack", "_HP", "_AddHP", "_Range", "_CostPer"}) hero[stat].Positive();
  for (const char* stat : {"_Defense", "_AddDefense", "_CriticalAtk", "_RewardExp"}) hero[stat].AtLeast(0);
  for (const char* rate : {"_Critical", "_Penetration", "_Avoid"}) hero[rate].Between(0, 1000);
  // Unlike the rates above, this one may pass 1000.
  hero["_HitRate"].Between(800, 1500);
}

void CheckPresentation(Row hero) {
  hero["_Name"].NamesText();
  hero["_Description"].NamesText();
  hero["_Hit"].Between(-1, 2);
  hero["_HitEffect"].Between(-1, kLastHitEffect);
  hero["_IDX"].NamesAsset(Asset::Template, "Prefab/hero/hero");
  hero["_Hit"].NamesAsset(Asset::Template, "Prefab/Hit/Hit");
  hero["_HitEffect"].NamesAsset(Asset::Template, kHitEffects);
  hero["_HitDelay"].Between(0, 1);
  hero["_HitSound"].NamesAsset(Asset::Sound, "FX");
  for (const char* voice : {"_User_intro_voice", "_User_fight_voice", "_User_Cheerup_voice", "_User_Skill_voice"}) {
    hero[voice].NamesAsset(Asset::Sound, "Voice");
  }
}

void CheckSkillSlots(Row hero) {
  std::set<int> seen;
  for (int slot = 0; slot < kSkillSlots; ++slot) {
    const Cell id = hero.Slot("_SkillID", slot);
    // An ownable hero must fill the six slots. Another hero may leave them empty, except the
    // automatic slot once _Awaken is 2 or more.
    const bool needed = IsOwnable(hero) || (slot == kAutoSlot && hero["_Awaken"].Int() >= 2);
    // Only an optional slot may be skipped; an empty slot that is needed goes on to the lookup,
    // and a filled optional one is checked like the rest.
    if (id.IsNone() && !needed) continue;
    const auto skill = id.Names("Skill");
    // The passive test below reads the skill's row, so an id without one ends this slot.
    if (!skill) continue;
    if (IsOwnable(hero)) id.NamesAsset(Asset::Texture, "skill");
    id.Require(seen.insert(id.Int()).second, "is in this row twice");
    const bool passive = (*skill)["_Type"].Int() == kPassive;
    if (slot == kActiveSlot || slot == kAutoSlot || slot == kAwakenedSlot) {
      id.Require(!passive, "is passive, but this slot is cast");
    } else {
      id.Require(passive, "is not passive, so it would never act in this slot");
    }
  }
}

// Narrows what CheckStats allows: _Awaken may start at 2 at most, and _MaxGrade may not lie below
// the starting grade. The caller has to pass the same set for each hero, or shared pieces go
// unnoticed; the error falls on the later hero.
void CheckOwnable(Row hero, std::set<int>& pieces) {
  hero["_Awaken"].Between(0, 2);
  hero["_MaxAwaken"].Is(kTopAwakening);
  hero["_MaxGrade"].Between(hero["_Grade"].Int(), kTopGrade);
  hero["_LvUpCost"].Positive();
  hero["_UpgradeItemID"].Names("item");
  const Cell piece = hero["_AwakenItemID"];
  piece.Require(pieces.insert(piece.Int()).second, "is another hero's piece");
  if (const auto item = piece.Names("item")) {
    piece.Require((*item)["_Type"].Int() == InventoryItemType::Piece, "is not a piece");
  }
}

// The game shows a skill's description as it stands, so the text has to follow when a number is tuned.
void RequireSpelledOut(const Translation& description, Cell cell, double shown) {
  // Matches whole numbers, so a text that says 150 does not count as saying 15. Being static, the
  // pattern is compiled only once.
  static const std::regex kNumber(R"(\d+(\.\d+)?)");
  // The g format drops trailing zeros, and the comparison is by characters: 2.50 becomes 2.5, and
  // a description that says 2.50 would fail.
  const std::string number = fmt::format("{:g}", shown);
  const auto mentions = [&](const std::string& text) {
    const std::sregex_token_iterator first(text.begin(), text.end(), kNumber), last;
    return std::find(first, last, number) != last;
  };
  cell.Require(mentions(description.korean) && mentions(description.english),
               fmt::format("is not in the skill's description, which should say {}", number));
}

void CheckEffects(Row skill, const Translation& description) {
  for (int slot = 0; slot < kEffectSlots; ++slot) {
    const Cell type = skill.Slot("_EffectType", slot);
    const Cell value = skill.Slot("_EffectValue", slot);
    // Slot 0 must hold an effect, the others may be -1. Empty and out-of-range types leave here,
    // so the cast below sees only values within the range.
    if (!type.Between(slot == 0 ? 0 : -1, AbilityType::Provocation) || type.IsNone()) continue;
    const auto ability = static_cast<AbilityType>(type.Int());
    if (ability == AbilityType::AddHpRate || ability == AbilityType::AddHpValue) value.Positive();
    if (ability != AbilityType::Provocation) {
      // A negative value is looked up by its size, so for -20 the text has to show what
      // ShownAbilityValue gives for 20.
      RequireSpelledOut(description, value, ShownAbilityValue(ability, std::abs(value.Int())));
    }
  }
}

void CheckSkill(const Content& content, Row skill) {
  skill["_Name"].NamesText();
  // The lookup by at() needs an existing key, so a skill without a valid description gets no
  // further checks.
  if (!skill["_Description"].NamesText()) return;
  const Translation& description = content.texts.at(skill["_Description"].Text());
  CheckEffects(skill, description);
  for (const char* effect : {"_CastEffect", "_ShotEffect"}) {
    skill[effect].Between(-1, content["Skill"].Count() - 1);
    skill[effect].NamesAsset(Asset::Template, "Prefab/effect/skilleffect");
  }
  skill["_TargetEffect"].Between(-1, kLastHitEffect);
  skill["_TargetEffect"].NamesAsset(Asset::Template, kHitEffects);
  skill["_HitDelay"].Between(0, 1);
  for (const char* sound : {"_CastSound", "_ShotSound", "_HitSound", "_DurationSound"}) {
    skill[sound].NamesAsset(Asset::Sound, "FX");
  }

  // Passive skills stop here, so a cooldown or duration in their rows goes unchecked.
  if (skill["_Type"].Int() == kPassive) {
    skill["_Target"].OneOf({SkillTargetType::Myself, SkillTargetType::TeamAll});
    return;
  }
  skill["_CoolDown"].Positive();
  skill["_Target"].Between(SkillTargetType::Myself, SkillTargetType::EnemyAll);
  const int kind = skill["_EffectType0"].Int();
  if (kind == AbilityType::Provocation) skill["_Target"].Is(SkillTargetType::Myself);
  const Cell duration = skill["_DurationTime"];
  // Only the first effect decides whether a duration is needed. One that is not positive is
  // reported once and not compared with the text as well.
  if (kind > AbilityType::HealRate && duration.Positive()) RequireSpelledOut(description, duration, duration.Number());
}

// The kind decides what a target means: a race, a class or an ownable hero. The first target is
// required, the later ones are optional.
void CheckPartyEffect(Row effect) {
  effect["_Name"].NamesText();
  effect["_Description"].NamesText();
  effect["_SkillID"].Names("Skill");
  const Cell kind = effect["_PartyEffectType"];
  kind.Between(PartyEffectType::Race, PartyEffectType::Kizuna);
  for (int slot = 0; slot < kPartySize; ++slot) {
    const Cell target = effect.Slot("_Target", slot);
    if (slot > 0 && target.IsNone()) continue;
    if (kind.Int() == PartyEffectType::Race) RequireRace(target);
    if (kind.Int() == PartyEffectType::Class) RequireClass(target);
    if (kind.Int() == PartyEffectType::Kizuna) RequireOwnableHero(target);
  }
}

}  // namespace

void CheckHeroes(Content& content) {
  const Sheet& heroes = content["Hero"];
  std::set<int> pieces;
  for (const Row hero : heroes) {
    CheckStats(hero);
    CheckPresentation(hero);
    CheckSkillSlots(hero);
    if (IsOwnable(hero)) CheckOwnable(hero, pieces);
  }
  // Granted heroes need a piece id, while treasure enemies must have none, so a hero cannot be in
  // both lists.
  for (const int hero : kGrantedHeroes) heroes[hero]["_AwakenItemID"].AtLeast(0);
  for (const int enemy : kTreasureEnemies) heroes[enemy]["_AwakenItemID"].Is(-1);
  for (const Row skill : content["Skill"]) CheckSkill(content, skill);
  for (const Row effect : content["Party_Effect"]) CheckPartyEffect(effect);
}

}  // namespace tenfold::check
