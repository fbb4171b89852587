#include "server/rules/GuildLists.h"

#include "server/rules/Guilds.h"

namespace tenfold::server {

Json SelectGuild(Context& context, const Request& request) {
  constexpr int kListLength = 100;
  const int ownGuild = MembershipOf(context, context.account).guild;
  return {{"Ranking", request.Int("Ranking", kFlag)},
          {"MyGuild", context.db.Rows("SELECT * FROM Guilds WHERE G_IDX = ?", ownGuild)},
          {"Guild", context.db.Rows("SELECT * FROM Guilds WHERE Channel = ? AND instr(lower(G_Name), lower(?)) > 0 "
                                    "ORDER BY G_Rank LIMIT ?",
                                    context.Channel(), request.Text("G_Name"), kListLength)}};
}

Json SelectGuildInfo(Context& context, const Request& request) {
  const int guild = request.Int("G_IDX");
  const Membership own = MembershipOf(context, context.account);
  const Json record = context.db.Rows("SELECT * FROM Guilds WHERE G_IDX = ? AND Channel = ?", guild, context.Channel());
  // "Failed" makes the game forget its membership, which a member of another guild must keep.
  if (record.empty()) return Result(own.guild == kNone ? "Failed" : "Null");

  // The game numbers the rows as they come, under the heading "Rank": so they come by the points earned for the guild,
  // and of equals the higher grade first. Applicants have earned none.
  const Json members = context.db.Rows(
      "SELECT IDX, Name, Member, Lv, GuildPoint, A_Value, date(LastLogin, 'unixepoch') AS AchievePeriod0 "
      "FROM Players WHERE Guild = ? ORDER BY GuildPoint DESC, Member, IDX",
      guild);
  return Result("OK", {{"Guild", record}, {"Member", members}, {"G_IDX", own.guild}, {"G_Member", own.grade}});
}

}  // namespace tenfold::server
