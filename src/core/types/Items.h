#pragma once

namespace tenfold {

namespace payment_type {
/// The balance slots that rules name. A slot is a row of the item sheet; the other rows have no name here.
enum PaymentType : int {
  Diamond = 0,   // bought, and read as one balance with FreeCash
  FreeCash = 1,  // free diamonds, spent first
  Gold = 2,
  RebirthStone = 3,
  AttackStone = 4,
  DefenceStone = 5,
  SupportStone = 6,
  Crystal = 7,
  StorySkipTicket = 8,  // the boss pass
  Scroll = 10,
  Medal = 13,
};
}  // namespace payment_type
using payment_type::PaymentType;

namespace item_type {
/// The kind of a reward, a package line or a mail attachment.
enum ItemType : int {
  None = -1,
  Goods = 0,
  HeroPiece = 1,
  Artifact = 2,
  GameSpeed = 3,
  Treasure = 4,
  Exp = 5,
  Gacha = 6,
  AutoSkill = 7,
};
}  // namespace item_type
using item_type::ItemType;

namespace inventory_item_type {
/// The item sheet's type column, and the kind of an inventory entry.
enum InventoryItemType : int {
  Artifact = 0,
  Piece = 1,
  Normal = 2,
  Ticket = 3,
};
}  // namespace inventory_item_type
using inventory_item_type::InventoryItemType;

namespace gacha_reward_type {
/// The kind of one result of a draw.
enum GachaRewardType : int {
  HeroPiece = 0,
  Hero = 1,
  Artifact = 2,
};
}  // namespace gacha_reward_type
using gacha_reward_type::GachaRewardType;

namespace charged_item_type {
/// The tickets that refill over time. Later rows of their sheet are the cool-downs of store rows.
enum ChargedItemType : int {
  ColosseumTicket = 0,
  ColosseumRefresh = 1,
  RaidTicket = 2,
  ExchangerRefresh = 3,
  EventTicket = 4,
  ExplorationTicket = 5,
};
}  // namespace charged_item_type
using charged_item_type::ChargedItemType;

}  // namespace tenfold
