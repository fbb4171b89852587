/*
 * Founds, edits, joins, leaves and disbands guilds, and passes their leadership on. An account's
 * guild and grade are stored in its T_Player row, the guild's own data in T_Guild, and changes
 * have to keep the two in step. Handlers read the asker's membership from the database rather than
 * from the request, and check it before they write. Moves into or out of a guild go through
 * SetMembership, changes of grade within one through SetGrade.
 */
#include "server/rules/Guilds.h"

#include "server/rules/Names.h"

namespace tenfold::server {
namespace {

// Both parts are needed: the guild number comes from the request, and the master of one guild has
// no say in another.
bool IsMaster(Context& context, int guild) {
  const Membership own = MembershipOf(context, context.account);
  return own.guild == guild && own.grade == Grade::Master;
}

// Names are unique per channel, not overall. A guild's own present name counts as taken, so
// renaming it to the same name fails.
bool IsNameFree(Context& context, const std::string& name) {
  return NameFault(context.catalog, name, kLongestGuildName).empty() &&
         !context.db.Int("SELECT 1 FROM T_Guild WHERE Channel = ? AND G_Name = ?", context.Channel(), name);
}

// What a master chooses for a guild, besides its name. The introduction, which others read, keeps no control or
// direction character.
struct Terms {
  std::string info;
  int levelLimit, privacy, backShape, frontShape, backColor, frontColor;
};

// The length limit applies to the text as sent, before control characters are taken out. The level
// limit arrives as text, unlike the other numbers.
Terms ReadTerms(const Request& request) {
  constexpr Range kInfoLength{0, 400};
  constexpr Range kBackShapes = Range::Rows(15);
  constexpr Range kFrontShapes = Range::Rows(14);
  constexpr Range kColors = Range::Rows(5);
  return {.info = WithoutControls(request.Text("G_Info", kInfoLength)),
          .levelLimit = request.IntFromText("G_Limit", kNotNegative),
          .privacy = request.Int("G_Public", kFlag),
          .backShape = request.Int("G_Emblem0", kBackShapes),
          .frontShape = request.Int("G_Emblem1", kFrontShapes),
          .backColor = request.Int("G_Color0", kColors),
          .frontColor = request.Int("G_Color1", kColors)};
}

void StoreTerms(Context& context, int guild, const Terms& terms) {
  context.db.Run(
      "UPDATE T_Guild SET G_Info = ?, G_Limit = ?, G_Public = ?, G_Emblem0 = ?, G_Emblem1 = ?, G_Color0 = ?, "
      "G_Color1 = ? WHERE G_IDX = ?",
      terms.info, terms.levelLimit, terms.privacy, terms.backShape, terms.frontShape, terms.backColor, terms.frontColor,
      guild);
}

// Leaves the guild and the earned points alone, whereas SetMembership sets the points to 0.
// Promotions and demotions must therefore come through here.
void SetGrade(Context& context, int account, Grade grade) {
  context.db.Run("UPDATE T_Player SET Member = ? WHERE IDX = ?", grade, account);
}

void Disband(Context& context, int guild) {
  // Applicants carry the guild's number too and are released with the members. An account left
  // behind would point to a deleted guild and could neither found nor join another.
  for (const Json& member : context.db.Rows("SELECT IDX FROM T_Player WHERE Guild = ?", guild)) {
    SetMembership(context, member["IDX"], kNone, Grade::None);
  }
  context.db.Run("DELETE FROM T_Guild WHERE G_IDX = ?", guild);
}

// Officers approve, reject and expel; only the master appoints and demotes.
bool MayChange(Grade asker, Grade from, Grade to) {
  // A master is never changed by someone else, and nobody is turned back into an applicant.
  if (from == Grade::Master || to == Grade::Applicant) return false;
  // Expelling, rejecting and approving end here for both ranks. Officer to Member is a demotion
  // and falls through to the next test.
  if (to == Grade::None || (to == Grade::Member && from != Grade::Officer)) return true;
  // What remains is appointing and demoting, for the master alone. An applicant has to become a
  // member first, so Applicant to Officer is refused even to the master.
  return asker == Grade::Master && from != Grade::Applicant;
}

}  // namespace

Membership MembershipOf(Context& context, int account) {
  const Json row = context.db.Row("SELECT Guild, Member FROM T_Player WHERE IDX = ?", account);
  return row.is_null() ? Membership{kNone, Grade::None} : Membership{row["Guild"], row["Member"].get<Grade>()};
}

void SetMembership(Context& context, int account, int guild, Grade grade) {
  context.db.Run("UPDATE T_Player SET Guild = ?, Member = ?, GuildPoint = 0, GuildReward = 0 WHERE IDX = ?", guild,
                 grade, account);
}

void AddGuildPoints(Context& context, int account, int points) {
  const Membership own = MembershipOf(context, account);
  // Applicants have a guild number but do not earn for it yet.
  if (own.grade == Grade::None || own.grade == Grade::Applicant) return;
  // Both totals stop at the largest int instead of growing past what an int can hold: 2147483640
  // plus 10 is stored as 2147483647. SQLite adds in 64 bits, so the sum itself does not overflow
  // before min cuts it.
  context.db.Run("UPDATE T_Guild SET G_Point = min(G_Point + ?1, ?2), G_Exp = min(G_Exp + ?1, ?2) WHERE G_IDX = ?3",
                 points, kAnyInt.highest, own.guild);
}

void WithdrawFromGuild(Context& context, int account) {
  const Membership own = MembershipOf(context, account);
  if (own.grade != Grade::Master) return;
  // Ordering by "Member" relies on the numbering of Grade: Officer is 2 and Member 3, so an
  // officer with 10 points comes before a member with 500. Points decide only within a grade. The
  // leaving master has grade 1 and is not found as its own heir; applicants are not eligible, so a
  // guild with nobody else is disbanded.
  const std::optional<int> heir = context.db.Int(
      "SELECT IDX FROM T_Player WHERE Guild = ? AND Member IN (?, ?) ORDER BY Member, GuildPoint DESC, IDX LIMIT 1",
      own.guild, Grade::Officer, Grade::Member);
  if (heir) {
    SetGrade(context, *heir, Grade::Master);
  } else {
    Disband(context, own.guild);
  }
}

Json CreateGuild(Context& context, const Request& request) {
  const std::string name = request.Text("G_Name");
  const Terms terms = ReadTerms(request);
  // An application elsewhere also counts as having a guild, so it must be withdrawn before
  // founding one.
  const bool mayFound = context.Channel() != kNoChannel && MembershipOf(context, context.account).guild == kNone;
  if (!mayFound || !IsNameFree(context, name)) return Result("Failed");
  // The row starts with only its channel and name, because the number it returns is needed to
  // store the terms and to enter the founder as master.
  const int guild =
      *context.db.Int("INSERT INTO T_Guild (Channel, G_Name) VALUES (?, ?) RETURNING G_IDX", context.Channel(), name);
  StoreTerms(context, guild, terms);
  SetMembership(context, context.account, guild, Grade::Master);
  return Result("OK", {{"Guild", guild}});
}

Json UpdateGuild(Context& context, const Request& request) {
  const int guild = request.Int("G_IDX");
  // The request has two uses. With "G_Point" it only adds points, which needs membership but not
  // mastership, and any terms sent along are ignored. Points for a guild the asker is not in are
  // dropped, yet answered with "OK".
  if (request.Has("G_Point")) {
    const int points = request.Int("G_Point", kNotNegative);
    if (MembershipOf(context, context.account).guild == guild) AddGuildPoints(context, context.account, points);
    return Result("OK");
  }
  // The game reads no "Result" here, so only an error status tells it that its edit was not made.
  if (!IsMaster(context, guild)) throw Refusal(Refusal::kForbidden, "only its master edits a guild");
  StoreTerms(context, guild, ReadTerms(request));
  return Result("OK");
}

Json UpdateGuildName(Context& context, const Request& request) {
  const int guild = request.Int("G_IDX");
  const std::string name = request.Text("G_Name");
  if (!IsMaster(context, guild) || !IsNameFree(context, name)) return Result("Failed");
  context.db.Run("UPDATE T_Guild SET G_Name = ? WHERE G_IDX = ?", name, guild);
  return Result("OK");
}

Json DeleteGuild(Context& context, const Request& request) {
  const int guild = request.Int("G_IDX");
  if (!IsMaster(context, guild)) return Result("Failed");
  Disband(context, guild);
  return Result("OK");
}

Json JoiningGuild(Context& context, const Request& request) {
  constexpr int kMemberCap = 30;  // applicants count, as they do on the guild's screen
  constexpr int kPublic = 0;
  const int guild = request.Int("G_IDX");
  const Json terms =
      context.db.Row("SELECT G_Public, G_Limit FROM T_Guild WHERE G_IDX = ? AND Channel = ?", guild, context.Channel());
  if (terms.is_null()) return Result("Null");
  // The limits include their ends: a level equal to "G_Limit" is enough, and the account that
  // finds 29 others becomes the thirtieth, while the next one fails.
  if (MembershipOf(context, context.account).guild != kNone ||
      *context.db.Int("SELECT Lv FROM T_Player WHERE IDX = ?", context.account) < terms["G_Limit"].get<int>() ||
      *context.db.Int("SELECT count(*) FROM T_Player WHERE Guild = ?", guild) >= kMemberCap) {
    return Result("Failed");
  }
  const Grade grade = terms["G_Public"] == kPublic ? Grade::Member : Grade::Applicant;
  SetMembership(context, context.account, guild, grade);
  return Result("OK", {{"Guild", guild}, {"Member", grade}});
}

Json SecessionGuild(Context& context, const Request& request) {
  const int guild = request.Int("G_IDX");
  const Membership own = MembershipOf(context, context.account);
  // An account without a guild passes, so leaving twice, or after having been expelled, is
  // answered with "OK". This is also how an applicant withdraws.
  if (own.guild != guild && own.guild != kNone) return Result("Null");
  if (own.grade == Grade::Master) return Result("Failed");  // from which the game learns that it is the master
  SetMembership(context, context.account, kNone, Grade::None);
  return Result("OK");
}

Json UpdateGuildMember(Context& context, const Request& request) {
  const int guild = request.Int("G_IDX");
  const int account = request.Int("M_IDX");
  // The range check makes the cast valid: only 0 to 4 reach it, the values Grade defines.
  const auto grade = static_cast<Grade>(request.Int("M_Member", {0, static_cast<int>(Grade::Applicant)}));
  const Json echo = {{"M_Num", request.Int("M_Num")}, {"M_Member", grade}};

  const Membership own = MembershipOf(context, context.account);
  const Membership other = MembershipOf(context, account);
  const bool manages = own.guild == guild && (own.grade == Grade::Master || own.grade == Grade::Officer);
  // Nobody changes their own grade here, which keeps a master from stepping down without a
  // successor and leaving the guild with none.
  if (!manages || account == context.account) return Result("Failed", echo);
  // Comes after the check of the asker's rights, so "Null" tells only those who manage the guild
  // that the account is no longer in it.
  if (other.guild != guild) return Result("Null", echo);
  if (!MayChange(own.grade, other.grade, grade)) return Result("Failed", echo);

  if (grade == Grade::None) {
    SetMembership(context, account, kNone, Grade::None);
  } else {
    SetGrade(context, account, grade);
  }
  // Hands the guild over. MayChange lets only a master appoint a master, so the asker is the old
  // one and becomes a member, and the guild still has a single master.
  if (grade == Grade::Master) SetGrade(context, context.account, Grade::Member);
  return Result("OK", echo);
}

}  // namespace tenfold::server
