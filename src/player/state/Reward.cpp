/*
 * Turns a reward into its effect on the player, and draws rewards from a group. The kind picks the
 * branch and decides how id and amount are read; some kinds change the player directly, others
 * only send a request through Network(). A drawn reward has no effect until it is passed to
 * GrantReward.
 */
#include "player/state/Reward.h"

#include <algorithm>

#include "host/platform/Format.h"
#include "host/runtime/Random.h"
#include "host/runtime/Service.h"
#include "player/state/PlayerMgr.h"
#include "player/state/StateServices.h"

namespace tenfold {

using namespace state_services;

bool GrantReward(const Reward& reward, HeroSource source) {
  PlayerMgr& player = *PlayerMgr::Instance();
  const auto [kind, id, amount] = reward;
  switch (kind) {
    case ItemType::Goods:
      player.AddResource(id, amount, true);
      return true;
    case ItemType::HeroPiece:
      player.AddHero(id, source, true);
      return true;
    case ItemType::Artifact:
      player.AddArtifact(id, ToInt(amount), 0);
      return true;
    case ItemType::GameSpeed:
      player.ChangeSpeed(id, amount, true);
      return true;
    case ItemType::Treasure:  // the mailbox titles a box by its own name
      Network().InsertMail(0, 0, kind, id, ToInt(amount));
      return true;
    case ItemType::Exp:
      player.AddEXP(ToInt(amount));
      return true;
    case ItemType::Gacha:
      Network().UpdateGacha(id, ToInt(amount), false);
      return true;
    case ItemType::AutoSkill:
      // Time is added to whichever is later, the current end or now. With 600 seconds left, 3600
      // more end 4200 from now; an expired boost starts afresh instead of losing time to the past.
      player.SetAutoSkill(std::max(player.GetAutoSkill(), Now()) + amount, true);
      return true;
    default:
      return false;
  }
}

std::optional<Reward> DrawReward(int group) {
  const List<CSVMgr::RewardGroup> rows = Csv().GetRewardGroup(group);
  // An empty group has no row to index, so it must leave before the draw.
  if (rows.empty()) return std::nullopt;
  const CSVMgr::RewardGroup& row = rows[Service<Random>().Int(0, rows.Count())];
  return Reward{row._RewardType, row._RewardID, row._RewardCount};
}

}  // namespace tenfold
