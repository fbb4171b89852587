#pragma once

namespace tenfold {

/// Spends an entry on that dungeon row, and for it records the clear and pays the reward. False without an entry.
bool PayDungeonClear(int dungeon);
/// Adds a clear to the goals and the battle points.
void CountDungeonClear();
bool HasClearedDungeon(int dungeon);

}  // namespace tenfold
