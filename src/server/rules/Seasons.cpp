/*
 * Keeps the number of the running season in T_Season and closes a season when the calendar week
 * has moved on. Closing copies results into the Save and Prev columns, resets the live values, and
 * only then lets the rivals draw new ones. OpenSeasons must have run first, because the others
 * count on T_Season having a row.
 */
#include "server/rules/Seasons.h"

#include "server/rules/Rivals.h"

namespace tenfold::server {
namespace {

// Only those who fought get a result. Parties stay, so the arena is playable the moment it opens again.
void CloseArena(Database& db) {
  // Has to run before the reset below, which wipes the scores it saves. Entrants counts only the
  // channel's players who pass the WHERE.
  db.Run(R"(
      UPDATE T_Player SET SaveRank = result.C_Rank, SaveScore = result.C_Score, SaveLast = result.Entrants
      FROM (SELECT IDX, C_Rank, C_Score, count(*) OVER (PARTITION BY Channel) AS Entrants
            FROM Standings WHERE C_Cnt > 0 OR C_Score > 0) AS result
      WHERE T_Player.IDX = result.IDX)");
  db.Run("UPDATE T_Colosseum SET C_Win = 0, C_Cnt = 0, C_Score = 0");
  db.Run("DELETE FROM T_Opponent");
}

void CloseBattlePoints(Database& db) {
  // SQLite evaluates the right-hand sides on the old row, so the score is saved although
  // BattlePoint is zeroed in the same statement. Points of 50, 20 and 0 in a channel give places 1
  // and 2 with 2 entrants.
  db.Run(R"(
      UPDATE T_Player
      SET SaveBattleRank = result.Place, SaveBattleScore = BattlePoint, SaveBattleLast = result.Entrants, BattlePoint = 0
      FROM (SELECT IDX, row_number() OVER (PARTITION BY Channel ORDER BY BattlePoint DESC, IDX) AS Place,
                   count(*) OVER (PARTITION BY Channel) AS Entrants
            FROM Players WHERE BattlePoint > 0) AS result
      WHERE T_Player.IDX = result.IDX)");
}

void CloseGuilds(Database& db) {
  db.Run(R"(
      UPDATE T_Guild SET G_PrevRank = result.G_Rank, G_PrevPoint = G_Point, G_PrevLast = result.Entrants, G_Point = 0
      FROM (SELECT G_IDX, G_Rank, count(*) OVER (PARTITION BY Channel) AS Entrants FROM Guilds) AS result
      WHERE T_Guild.G_IDX = result.G_IDX)");
  db.Run("UPDATE T_Player SET GuildReward = 1, GuildPoint = 0 WHERE Member BETWEEN 1 AND 3");
}

}  // namespace

int CurrentSeason(Context& context) { return *context.db.Int("SELECT Number FROM T_Season"); }

void OpenSeasons(Context& context) {
  context.db.Run("INSERT INTO T_Season SELECT ? WHERE NOT EXISTS (SELECT 1 FROM T_Season)", WeekOf(context.now.Day()));
  SettleRivals(context);
}

void AdvanceSeason(Context& context) {
  const int week = WeekOf(context.now.Day());
  // Nothing happens within the same week or if the clock goes back. After several missed weeks the
  // season is closed once and its number jumps to the current week.
  if (week <= CurrentSeason(context)) return;
  CloseArena(context.db);
  CloseBattlePoints(context.db);
  CloseGuilds(context.db);
  context.db.Run("UPDATE T_Season SET Number = ?", week);
  // Comes last, since closing would otherwise save the new scores as results and reset them.
  RefreshRivals(context);
}

}  // namespace tenfold::server
