#pragma once

namespace tenfold {

/// Which of the ten percentile brackets a rank falls in: 0 for the best hundredth, 9 for the last fifth.
int SeasonBracket(int rank, int players);

/// The free diamonds that a finished arena season pays for a rank of 1 or more.
int ArenaSeasonReward(int rank, int score, int players);

/// The same for the battle-point ranking and the guild ranking.
int BattleSeasonReward(int rank, int score, int players);

/// Sends the player the diamonds of a season.
void MailSeasonReward(int diamonds);

}  // namespace tenfold
