#pragma once

namespace tenfold {

enum class BattleResult { Unknown, Success, Fail };

/// How the party stands: huddled on the zone's centre, or in rows behind it.
enum class BattleType { Brawl, Formation };

/// The side of the zone's centre on which the party lines up.
enum class StageDirection { None = -1, Left, Right, Down, Up };

}  // namespace tenfold
