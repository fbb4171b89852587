/*
 * Checks the numbers behind player growth: level experience, rebirth skills and their shop order,
 * fairies, and the prices met in the first hour. CheckGrowth runs the helpers in turn. Several
 * rules tie a sheet to what the tutorials hand out, so the constants at the top are budgets that
 * prices are measured against. Others add up an ability over two sheets, because each row can be
 * fine while the total is too high.
 */
#include <fmt/format.h>

#include <cmath>
#include <limits>
#include <utility>

#include "content/Rules.h"
#include "core/types/Abilities.h"
#include "core/types/Items.h"

namespace tenfold::check {
namespace {

// What the tutorials hand out and then spend for the player.
constexpr int kFreeFairyLevels = 20;
// The first amount has to cover three starters together, the second the tutorial hero alone.
constexpr double kFirstGold = 200'000, kSecondGold = 220'000'000;
constexpr int kTutorialHero = 55;
constexpr int kFirstRebirthStones = 200;
constexpr int kLastModeRebirth = 4;

// The code reads these rows of "Player_Skill" by position; -1 leaves the ability to the designer.
constexpr int kAbilityOfSkill[] = {13, 20, 19, 14, 15, 17, 10, 11, 12, 2,  3,  4, 5,
                                   6,  18, -1, -1, -1, -1, 22, 23, 14, 15, 17, 23};

// Ids 21 to 24 carry the abilities 14, 15, 17 and 23 for diamonds, which ids 3, 4, 5 and 20 carry
// for stones. A new paid skill has to be added here as well as to the table.
bool IsPaidInDiamonds(int skill) { return skill <= 1 || (skill >= 21 && skill <= 24); }

// Growth is linear: a first value of 10, a step of 2 and 50 levels give 110. Working with Number()
// lets the price rule see a result beyond the int range instead of overflowing.
double AtTopLevel(Row skill, const char* first, const char* step) {
  return skill[first].Number() + skill[step].Number() * skill["_MaxEnchant"].Number();
}

void CheckRebirthSkills(const Sheet& skills) {
  for (int id = 0; id < std::ssize(kAbilityOfSkill); ++id) {
    if (kAbilityOfSkill[id] >= 0) skills[id]["_SkillAbility"].Is(kAbilityOfSkill[id]);
    skills[id]["_EnchantPriceType"].Is(IsPaidInDiamonds(id) ? PaymentType::FreeCash : PaymentType::RebirthStone);
  }
  // These rules also reach rows past the table and those marked -1 in it, whose ability is free
  // only within this range.
  for (const Row skill : skills) {
    skill["_Name"].NamesText();
    skill["_Description"].NamesText(2);
    skill["_SkillAbility"].Between(AbilityType::AddAttackRate, AbilityType::RebirthStage);
    skill["_EnchantPriceValue"].Positive();
    skill["_MaxEnchant"].Require(
        AtTopLevel(skill, "_EnchantPriceValue", "_EnchantAddPriceValue") <= std::numeric_limits<int>::max(),
        "takes the price beyond 32 bits");
    // The tutorials of the modes wait at stage 1, which a player who keeps stages never sees again.
    if (skill["_SkillAbility"].Int() == AbilityType::RebirthStage) skill["_RebirthCount"].AtLeast(kLastModeRebirth);
  }
}

// The order sheet holds positions among the skills on sale, not skill ids. If skill 1 has
// _RebirthCount -1 while 0 and 2 are on sale, position 1 means skill 2, so taking a skill off sale
// shifts the positions after it.
void CheckShopOrder(const Content& content) {
  std::vector<Row> onSale;
  for (const Row skill : content["Player_Skill"]) {
    if (skill["_RebirthCount"].Int() >= 0) onSale.push_back(skill);
  }
  std::set<int> listed;
  bool tutorialRowSeen = false;
  for (const Row row : content["Player_SkillOrder"]) {
    const Cell ordinal = row["_Player_Skill"];
    // Skipping here keeps a bad position from indexing past the end of onSale.
    if (!ordinal.Between(0, std::ssize(onSale) - 1)) continue;
    ordinal.Require(listed.insert(ordinal.Int()).second, "is listed twice");
    const Row skill = onSale[ordinal.Int()];
    const bool forStones = skill["_EnchantPriceType"].Int() == PaymentType::RebirthStone;
    row["_SkillTab"].Is(forStones ? RebirthSkillType::Normal : RebirthSkillType::Premium);
    // Only the first row paid in stones goes on to the tutorial rules. The exchange sets the flag
    // and answers its old value, and it is not reached for diamond rows, so those cannot use up
    // the flag.
    if (!forStones || std::exchange(tutorialRowSeen, true)) continue;

    skill["_RebirthCount"].Between(0, 1);
    // The five prices rise by one step each, and 0+1+2+3+4 steps make 10. A price of 10 with a
    // step of 5 comes to 100, within the 200 stones.
    const int fiveLevels = 5 * skill["_EnchantPriceValue"].Int() + 10 * skill["_EnchantAddPriceValue"].Int();
    skill["_EnchantPriceValue"].Require(fiveLevels <= kFirstRebirthStones,
                                        "is too dear for the tutorial's five levels");
  }
  // The set holds distinct positions within range, so equal sizes mean that none is left out.
  content["Player_SkillOrder"].Require(listed.size() == onSale.size(), "leaves out a skill that is on sale");
}

// Adds the top-level values of the skills to those of the album and blames the cell where the
// running total reaches the limit, and those after it. With a limit of 1000, 600 and 300 pass, and
// a further 100 fails because the limit itself is excluded.
void RequireTotalBelow(const Content& content, AbilityType ability, int limit) {
  double total = 0;
  const auto add = [&](Cell cell, double value) {
    total += value;
    cell.Require(total < limit,
                 fmt::format("lets ability {} reach {}; it must stay below {}", int{ability}, total, limit));
  };
  for (const Row skill : content["Player_Skill"].Where("_SkillAbility", ability)) {
    add(skill["_MaxEnchant"], AtTopLevel(skill, "_SkillAbilityValue", "_SkillAbilityAddValue"));
  }
  for (const Row fairy : content["FairyAlbum"].Where("_SkillAbillityType", ability)) {
    add(fairy["_SkillAbillityValue"], fairy["_SkillAbillityValue"].Number());
  }
}

void CheckFairies(const Content& content) {
  // Rows count from 0, so level 20 needs a twenty-first row.
  content["Fairy"].HasRows(kFreeFairyLevels + 1);
  for (const Row level : content["Fairy"]) {
    for (const char* column : {"_Time", "_Reward", "_LvUpCost"}) level[column].Positive();
  }
  for (const Row fairy : content["FairyAlbum"]) {
    for (const char* text : {"_Name", "_Description", "_SkillDescription"}) fairy[text].NamesText();
    for (const char* picture : {"fairy", "fairyS"}) fairy["_IDX"].NamesAsset(Asset::Texture, picture);
    fairy["_RequirementType"].Between(0, 2);
    // No rule reads any other ability from the album.
    fairy["_SkillAbillityType"].OneOf(
        {AbilityType::ReduceFairyLvUpCostRate, AbilityType::ReduceFairyTimeRate, AbilityType::ReduceHeroLvUpCostRate});
  }
}

// Sums a geometric series, with _CostPer in thousandths. A first price of 1000 and _CostPer 100
// give a growth of 1.1 and 6105.1 for five levels. A _CostPer of 0 would divide zero by zero;
// CheckStats demands a positive one.
double PriceOfFirstLevels(Row hero, int levels) {
  const double growth = 1 + hero["_CostPer"].Number() / 1000;
  return hero["_LvUpCost"].Number() * (std::pow(growth, levels) - 1) / (growth - 1);
}

void CheckFirstHour(const Content& content) {
  const Sheet& heroes = content["Hero"];
  heroes[0]["_Awaken"].Require(heroes[0]["_Awaken"].Int() > 0, "leaves the first hero without a skill button");
  double price = 0;
  for (const int starter : {0, 1, 2}) {
    heroes[starter]["_AwakenItemID"].AtLeast(0);
    // The price runs on across the starters, so a dear first hero leaves less for the other two,
    // and the error falls on the hero that crosses the budget.
    price += PriceOfFirstLevels(heroes[starter], 5);
    heroes[starter]["_LvUpCost"].Require(price <= kFirstGold, "is too dear for the tutorial's five levels each");
  }
  heroes[kTutorialHero]["_LvUpCost"].Require(PriceOfFirstLevels(heroes[kTutorialHero], 10) <= kSecondGold,
                                             "is too dear for the tutorial's ten levels");
}

}  // namespace

void CheckGrowth(Content& content) {
  for (const Row level : content["Player_Lv"]) level["_NeedExp"].Positive();
  CheckRebirthSkills(content["Player_Skill"]);
  CheckShopOrder(content);
  CheckFairies(content);
  for (const AbilityType share : {AbilityType::ReduceFairyLvUpCostRate, AbilityType::ReduceFairyTimeRate,
                                  AbilityType::ReduceHeroLvUpCostRate, AbilityType::RebirthStage}) {
    RequireTotalBelow(content, share, 1000);
  }
  // The limit is the row count, so with 21 rows the total may be at most 20, the index of the last
  // row.
  RequireTotalBelow(content, AbilityType::RebirthFairyLV, content["Fairy"].Count());
  CheckFirstHour(content);
}

}  // namespace tenfold::check
