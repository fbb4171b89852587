#pragma once

#include <optional>

#include "core/types/Heroes.h"
#include "core/types/Items.h"

namespace tenfold {

/// Something the player can be given: by a chest, a mail, a goal or a package.
struct Reward {
  int kind = ItemType::None;
  int id = -1;        // by kind: a balance slot, hero, artifact type, speed level, box or gacha package
  double amount = 0;  // a count, or the seconds of a boost
};

/// Gives the reward to the player and tells the server; shows nothing itself. A box goes to the mailbox, where boxes
/// are opened, and a draw is asked of the server, whose reply starts the reveal. `source` is logged for a hero.
/// False for a kind that stands for nothing.
bool GrantReward(const Reward& reward, HeroSource source = HeroSource::Gift);

/// One weighted draw from a reward group, not yet granted. Nothing for a group without rows.
std::optional<Reward> DrawReward(int group);

}  // namespace tenfold
