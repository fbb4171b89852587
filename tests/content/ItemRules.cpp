/*
 * Checks items, reward groups and boxes, artifacts, the workshop's chances and the temple.
 * CheckItems demands the row counts for items and artifacts before the rows themselves are
 * checked, since fixed ids refer to rows by position. Rows are then checked against each other:
 * boxes against reward groups, workshop results against artifacts, and temple tokens against
 * items. Artifact descriptions depend on how many abilities a row fills, so that count passes from
 * one check to the next.
 */
#include <fmt/format.h>

#include "content/Rules.h"
#include "core/types/Abilities.h"
#include "core/types/Items.h"

namespace tenfold::check {
namespace {

constexpr int kVoucherItem = 11;
constexpr int kLastFixedGroup = 18;  // The boss, offline and event rewards are groups 14 to 18.
constexpr int kGodsGiftArtifact = 139;
constexpr int kAbilitySlots = 3;
constexpr int kGods = 4, kGodGrades = 5, kLastTempleEffect = 19;

// Types from Piece to Ticket, both included, are the ones the inventory lists. Gold and the gods'
// tokens have to stay outside that range.
void RequireUnlisted(Row item) {
  const int type = item["_Type"].Int();
  item["_Type"].Require(type < InventoryItemType::Piece || type > InventoryItemType::Ticket,
                        "would list this item in the inventory");
}

void CheckItem(Row item) {
  item["_Name"].NamesText();
  item["_Description"].NamesText();
  item["_IDX"].NamesAsset(Asset::Sprite, "Item");
  const int type = item["_Type"].Int();
  // Only a ticket may have -1 here; for another type -1 goes on to the lookup as an item id.
  const bool unpricedTicket = type == InventoryItemType::Ticket && item["_SellIDX"].Int() == -1;
  if (!unpricedTicket) item["_SellIDX"].Names("item");
  if (type == InventoryItemType::Piece || type == InventoryItemType::Normal) item["_SellPrice"].Positive();
  if (type == InventoryItemType::Ticket) {
    // Payment types double as row ids of the item sheet, which is why they can be compared with
    // Id(). A new usable ticket has to be added to this set.
    const std::set<int> usable{PaymentType::Diamond, PaymentType::FreeCash, PaymentType::StorySkipTicket, kVoucherItem,
                               PaymentType::Medal};
    item["_Type"].Require(usable.contains(item.Id()), "makes a ticket of an item that has no use");
  }
}

void CheckRewards(const Content& content) {
  for (const Row row : content["RewardGroup"]) {
    RequireReward(row["_RewardType"], row["_RewardID"], row["_RewardCount"],
                  {ItemType::Goods, ItemType::HeroPiece, ItemType::Artifact});
    row["Weight"].Between(1, 100);
  }
  // Boxes count from 0, so group 18 needs nineteen rows.
  content["RewardBox"].HasRows(kLastFixedGroup + 1);
  for (const Row box : content["RewardBox"]) {
    box["_Name"].NamesText();
    box["_Description"].NamesText();
    // A box has no column for its group: its own _IDX is the group's number.
    RequireRewardGroup(content, box["_IDX"]);
  }
  for (const int row : {0, 2, 4}) content["Event_Count"][row]["_Count"].Positive();
  content["Event_Count"][1]["_Rate"].Positive();
}

// _TargetValue is read as a race, a class or a hero depending on the kind; for All it is not
// checked.
void CheckArtifactTarget(Row artifact) {
  const Cell kind = artifact["_TargetType"];
  kind.OneOf(
      {ArtifactTargetType::Race, ArtifactTargetType::Type, ArtifactTargetType::TableNum, ArtifactTargetType::All});
  if (kind.Int() == ArtifactTargetType::Race) RequireRace(artifact["_TargetValue"]);
  if (kind.Int() == ArtifactTargetType::Type) RequireClass(artifact["_TargetValue"]);
  if (kind.Int() == ArtifactTargetType::TableNum) RequireOwnableHero(artifact["_TargetValue"]);
}

// Answers how many slots are filled.
int CheckArtifactAbilities(Row artifact) {
  int filled = 0;
  for (int slot = 0; slot < kAbilitySlots; ++slot) {
    const Cell ability = artifact.Slot("_ItemAbillity", slot);
    if (slot > 0 && ability.IsNone()) continue;
    // A slot's index must equal the number of slots filled before it. With slots 0 and 2 filled,
    // slot 2 finds a count of 1 and fails. Slot 0 is never skipped, so the answer is at least 1.
    ability.Require(filled++ == slot, "follows an empty slot");
    ability.Between(AbilityType::AddAttackRate, AbilityType::AddResStoneRate);
    artifact.Slot("_ItemAbillityValue", slot).Positive();
    if (ability.Int() == AbilityType::AddResStoneRate) {
      // This ability needs both conditions: slot 2 is refused even on an artifact for all heroes.
      ability.Require(slot < 2 && artifact["_TargetType"].Int() == ArtifactTargetType::All,
                      "counts only in slots 0 and 1 of an artifact for all heroes");
    }
  }
  return filled;
}

void CheckArtifact(const Content& content, Row artifact) {
  artifact["_Name"].NamesText();
  artifact["_Type"].NamesAsset(Asset::Sprite, "Artifact");
  artifact["_Grade"].Between(0, kTopGrade);
  artifact["_Awaken"].Between(0, kTopAwakening);
  artifact["_SellIDX"].Is(PaymentType::RebirthStone);
  artifact["_EnchantPriceType"].Is(PaymentType::RebirthStone);
  for (const char* column : {"_SellPrice", "_EnchantPriceValue", "_MaxEnchant"}) artifact[column].Positive();
  CheckArtifactTarget(artifact);

  // The first ability fills two placeholders. Without a format, 21 % would show as 20.999998.
  const Cell description = artifact["_Description"];
  // Two filled slots call for three placeholders. The ability check runs while this argument is
  // worked out, so its errors appear even if the description is bad; the return then guards the
  // lookup below.
  if (!description.NamesText(CheckArtifactAbilities(artifact) + 1)) return;
  const Translation& text = content.texts.at(description.Text());
  for (const int position : Placeholders(text.english)) {
    // The doubled braces print as single ones, so position 0 gives {0}. A placeholder with a
    // format after its number does not contain that string and passes.
    const std::string bare = fmt::format("{{{}}}", position);
    // Joining the texts lets one search cover both languages.
    description.Require((text.korean + text.english).find(bare) == std::string::npos, "needs a number format");
  }
}

void CheckWorkshop(const Content& content) {
  const Sheet& results = content["Upgrade_Result"];
  for (const Row result : results) {
    result["Weight"].Between(1, 100);
    // The grade is a copy of the artifact's own and has to change along with it.
    if (const auto artifact = result["_RewardID"].Names("Artifact")) result["_Grade"].Is((*artifact)["_Grade"].Int());
  }
  for (int grade = 0; grade <= kTopGrade; ++grade) {
    results.Require(!results.Where("_Grade", grade).empty(), fmt::format("needs a result of grade {}", grade));
    content["Grade_Porbability"][grade]["_Grade_Porbability"].Between(1, 1000);
    std::set<int> awakenings;
    for (const Row row : content["Awaken_Porbability"].Where("_Grade", grade)) {
      // The top awakening has no further step and needs no chance. Rows with a chance outside 1 to
      // 1000 are not counted, so they also lead to the error below.
      if (row["_Awaken"].Int() < kTopAwakening && row["_Awaken_Porbability"].Between(1, 1000)) {
        awakenings.insert(row["_Awaken"].Int());
      }
    }
    // The set ignores repeats, so two rows for awakening 0 cannot stand in for a row that is
    // absent for awakening 1.
    content["Awaken_Porbability"].Require(std::ssize(awakenings) == kTopAwakening,
                                          fmt::format("needs a chance for every awakening of grade {}", grade));
  }
}

void CheckTemple(const Sheet& temple) {
  temple.Require(temple.Count() == kGods, "needs exactly four gods");
  std::set<int> tokens;
  for (const Row god : temple) {
    // Each god needs a token of its own; the second god to use one gets the error.
    god["_R_IDX"].Require(tokens.insert(god["_R_IDX"].Int()).second, "is another god's token");
    if (const auto token = god["_R_IDX"].Names("item")) RequireUnlisted(*token);
    god["_Voice"].NamesAsset(Asset::Sound, "Voice");
    // Each god needs the three amounts and an effect for each of the five grades; an effect of 0
    // is valid, an amount of 0 is not.
    for (int grade = 0; grade < kGodGrades; ++grade) {
      for (const char* column : {"_Step", "_Donation", "_Damage"}) god.Slot(column, grade).Positive();
      god.Slot("_Effect", grade).Between(0, kLastTempleEffect);
      god.Slot("_Effect", grade).NamesAsset(Asset::Template, "Prefab/effect/UserSkilleffect");
    }
  }
}

}  // namespace

void CheckItems(Content& content) {
  // Medal is used as a row id, so the sheet needs one row more than its value.
  content["item"].HasRows(PaymentType::Medal + 1);
  for (const Row item : content["item"]) CheckItem(item);
  RequireUnlisted(content["item"][PaymentType::Gold]);
  CheckRewards(content);
  content["Artifact"].HasRows(kGodsGiftArtifact + 1);
  for (const Row artifact : content["Artifact"]) CheckArtifact(content, artifact);
  CheckWorkshop(content);
  CheckTemple(content["Temple"]);
}

}  // namespace tenfold::check
