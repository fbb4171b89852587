#pragma once

namespace tenfold {

constexpr int kPartySize = 4;

namespace race_type {
/// A hero's people. All is the filter that matches any.
enum RaceType : int {
  All = -1,
  Human = 0,
  Elf = 1,
  Angel = 2,
  Demon = 3,
  Kemono = 5,
  Dragon = 6,
};
}  // namespace race_type
using race_type::RaceType;

namespace class_type {
/// A hero's role in the party. All is the filter that matches any.
enum ClassType : int {
  All = -1,
  Dealer = 0,
  Supporter = 1,
  Tanker = 2,
};
}  // namespace class_type
using class_type::ClassType;

namespace party_type {
/// The three line-ups that a player keeps.
enum PartyType : int {
  Normal = 0,
  Colosseum = 1,
  Tower = 2,
};
}  // namespace party_type
using party_type::PartyType;

namespace party_effect_type {
/// How a party effect matches a line-up.
enum PartyEffectType : int {
  None = -1,
  Race = 0,
  Class = 1,
  Kizuna = 2,  // named heroes
  Apply = 3,   // in no sheet: the panel's list of the effects in force
};
}  // namespace party_effect_type
using party_effect_type::PartyEffectType;

namespace hero_source {
/// Where a hero came from, for the server's hero log.
enum HeroSource : int {
  Growth = -1,       // not a grant: an owned hero changed
  BattleReward = 0,  // boss, raid or expedition
  Summon = 1,
  Gift = 2,  // mail attachment or tower floor
  RewardGroup = 3,
  EventStage = 4,
  EventMission = 5,
  Gacha = 6,
  Temple = 7,
};
}  // namespace hero_source
using hero_source::HeroSource;

}  // namespace tenfold
