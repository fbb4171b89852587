/*
 * Sends the guild requests and applies the replies to the player's guild and grade, the guild
 * screens and the notices. An operation queues a form through Send or SendAndWait; its handler, if
 * it names one, runs later with the reply's data. The list screen also holds the copy of the
 * player's own guild, which ReadMyGuild fills. The two lookups ignore a reply that a newer request
 * has replaced, while the handlers of changes always apply theirs. Membership changes only on the
 * server's word, and it is set before the screens are reloaded or closed.
 */
#include "core/popups/Notices.h"
#include "core/popups/OneButtonMgr.h"
#include "core/types/Social.h"
#include "features/guild/GuildCreateMgr.h"
#include "features/guild/GuildInfoMgr.h"
#include "features/guild/GuildListMgr.h"
#include "features/guild/GuildMemberListMgr.h"
#include "net/protocol/Request.h"
#include "player/state/PlayerMgr.h"

namespace tenfold {

using namespace protocol;

namespace {

// Serves a refused founding and a refused renaming alike.
constexpr int kNameRefusedText = 2244;
constexpr int kFoundedText = 2247;
constexpr int kJoinedText = 2255;
constexpr int kLeftText = 2257;
constexpr int kCannotDisbandText = 2264;
constexpr int kDisbandedText = 2266;
constexpr int kMasterChangedText = 2274;
constexpr int kMemberChangeFailedText = 2277;
constexpr int kGradeChangedText = 2278;
constexpr int kMemberRemovedText = 2280;

PlayerMgr& Player() { return *PlayerMgr::Instance(); }
GuildListMgr& ListScreen() { return *GuildListMgr::Instance(); }
GuildInfoMgr& DetailsScreen() { return *GuildInfoMgr::Instance(); }

// The server has made the change, so nothing is sent back. A reward earned in another guild is lost.
void ChangeMembership(int guild, int grade) {
  Player().SetGuild(guild);
  Player().SetMember(grade);
  Player().SetGuildReward(0, false);
}

// Guild -1 goes with grade None: leaving, disbanding and a failed details lookup all end in this
// same state, with the guild reward gone as well.
void ClearMembership() { ChangeMembership(-1, GuildGrade::None); }

// Call it after the player's guild and grade are set, as its callers do, so that the screens do
// not reload with the old membership.
void ReloadScreens() {
  ListScreen().SetScreen();
  DetailsScreen().SetScreen();
}

void ShowMemberNotice(int text) { OneButtonMgr::Instance()->Show({}, kCancelText, kNoticeTitleText, text); }

// Call it after the member rows have been changed or removed, since it redraws from them.
void RefreshMembers() {
  GuildMemberListMgr::Instance()->SetScreen();
  DetailsScreen().SetList();
}

// Without a ranking the copy keeps the rank and the previous season's values it had before,
// because the function returns ahead of those four setters.
void ReadMyGuild(const Json& guild, bool ranked) {
  MyGuildCopy& copy = ListScreen();
  copy.SetMyGuildIDX(guild.Int("G_IDX"));
  copy.SetMyGuildPublic(guild.Int("G_Public"));
  copy.SetMyGuildName(guild.String("G_Name"));
  copy.SetMyGuildInfo(guild.String("G_Info"));
  copy.SetMyGuildEmblem0(guild.Int("G_Emblem0"));
  copy.SetMyGuildEmblem1(guild.Int("G_Emblem1"));
  copy.SetMyGuildColor0(guild.Int("G_Color0"));
  copy.SetMyGuildColor1(guild.Int("G_Color1"));
  copy.SetMyGuildLimit(guild.Int("G_Limit"));
  copy.SetMyGuildLv(guild.Int("G_Lv"));
  copy.SetMyGuildExp(guild.Int("G_Exp"));
  copy.SetMyGuildPoint(guild.Int("G_Point"));
  if (!ranked) return;
  copy.SetMyGuildRank(guild.Int("G_Rank"));
  copy.SetMyGuildPrevRank(guild.Int("G_PrevRank"));
  copy.SetMyGuildPrevPoint(guild.Int("G_PrevPoint"));
  copy.SetMyGuildPrevLast(guild.Int("G_PrevLast"));
}

void ReadListedGuild(const Json& guild, bool ranked) {
  ListScreen().SetGuildList(guild.Int("G_IDX"), guild.Int("G_Public"), guild.String("G_Name"), guild.String("G_Info"),
                            guild.Int("G_Emblem0"), guild.Int("G_Emblem1"), guild.Int("G_Color0"),
                            guild.Int("G_Color1"), guild.Int("G_Limit"), guild.Int("G_Lv"), guild.Int("G_Exp"),
                            guild.Int("G_Point"));
  // The rank is passed without a guild index, so this call has to follow the SetGuildList of the
  // same guild directly.
  if (ranked) ListScreen().SetGuildRank(guild.Int("G_Rank"));
}

void ReadDetails(const Json& guild) {
  DetailsScreen().SetGuild(guild.Int("G_Public"), guild.String("G_Name"), guild.String("G_Info"),
                           guild.Int("G_Emblem0"), guild.Int("G_Emblem1"), guild.Int("G_Color0"), guild.Int("G_Color1"),
                           guild.Int("G_Limit"), guild.Int("G_Lv"), guild.Int("G_Exp"), guild.Int("G_Point"));
}

void ReadMember(const Json& member) {
  // Dump gives the value as JSON text, so a string arrives inside its quotes. They are turned into
  // blanks and not removed: "abc" is shown as abc with a space at either end.
  std::string lastLogin = member["AchievePeriod0"].Dump();
  std::ranges::replace(lastLogin, '"', ' ');
  DetailsScreen().SetMember(member.Int("IDX"), member.String("Name"), member.Int("Member"), member.Int("Lv"),
                            member.Int("GuildPoint"), member.Int("A_Value"), lastLogin);
}

// Carries out a grade the server has confirmed for the member at this position of the details
// list. None means the member is out of the guild. A grade that no branch names, such as
// Applicant, changes nothing and shows nothing.
void ApplyMemberGrade(int position, int grade) {
  if (grade == GuildGrade::None) {
    DetailsScreen().RemoveMember(position);
    ShowMemberNotice(kMemberRemovedText);
    RefreshMembers();
  } else if (grade == GuildGrade::Master) {
    DetailsScreen().SetMemberMember(position, grade);
    // The reply speaks only of the other member, so this player's own step down from Master to
    // Member has to be made here. The screens then close instead of refreshing, since they were
    // opened with a master's rights.
    Player().SetMember(GuildGrade::Member);
    GuildMemberListMgr::Instance()->Click_Close();
    ListScreen().Click_Close();
    DetailsScreen().Click_Close();
    ShowMemberNotice(kMasterChangedText);
  } else if (grade == GuildGrade::Manager || grade == GuildGrade::Member) {
    DetailsScreen().SetMemberMember(position, grade);
    ShowMemberNotice(kGradeChangedText);
    RefreshMembers();
  }
}

// Holds just what founding and editing have in common. CreateGuild adds the name and the channel,
// UpdateGuild the guild's index; a later change of name goes through UpdateGuildName instead.
Members GuildSettings(const std::string& info, const std::string& limit, int isPublic, int emblem0, int emblem1,
                      int color0, int color1) {
  return {{"G_Info", info},       {"G_Limit", limit},   {"G_Public", isPublic}, {"G_Emblem0", emblem0},
          {"G_Emblem1", emblem1}, {"G_Color0", color0}, {"G_Color1", color1}};
}

}  // namespace

void NetworkMgr::SelectGuild(const std::string& _Name, int _Ranking) {
  // The handler only adds rows, so the list has to be emptied for each search or the old results
  // would stay above the new ones.
  ListScreen().ResetGuildList();
  SendAndWait(
      {"SelectGuild.php",
       {{"G_IDX", Player().GetGuild()}, {"G_Name", _Name}, {"Ranking", _Ranking}, {"Channel", Player().GetChannel()}},
       "SelectGuild",
       &NetworkMgr::SelectGuildReceive});
}

void NetworkMgr::SelectGuildReceive(const Json& _Data) {
  // A newer search is already queued and will fill the list itself. Adding these rows too would
  // mix two results, and closing the busy indicator here would end the wait too early.
  if (IsSuperseded()) return;
  // A reply without "Ranking" counts as unranked, and its rank members are then not read.
  const bool ranked = _Data.Has("Ranking") && _Data.Int("Ranking") == 1;
  // Only the first row is read. An empty "MyGuild" leaves the stored copy as it was.
  if (_Data["MyGuild"].Size() > 0) ReadMyGuild(_Data["MyGuild"][0], ranked);
  for (const Json& guild : _Data["Guild"].Items()) ReadListedGuild(guild, ranked);
  ListScreen().ShowGuildList();
  CloseBusy();
}

void NetworkMgr::SelectGuildInfo(int _G_IDX) {
  SendAndWait({"SelectGuildInfo.php", {{"G_IDX", _G_IDX}}, "SelectGuildInfo", &NetworkMgr::SelectGuildInfoReceive});
  // The request has only been queued at this point and its reply comes in a later frame, so the
  // rows cleared here are the old guild's and not the new ones.
  DetailsScreen().ResetMember();
}

void NetworkMgr::SelectGuildInfoReceive(const Json& _Data) {
  if (IsSuperseded()) return;
  const std::string result = TextOrEmpty(_Data, "Result");
  if (result == "OK") {
    ReadDetails(_Data["Guild"][0]);
    for (const Json& member : _Data["Member"].Items()) ReadMember(member);
    // Guild and grade are set directly and not through ChangeMembership, which would wipe the
    // player's guild reward each time the details are opened.
    Player().SetGuild(_Data.Int("G_IDX"));
    Player().SetMember(_Data.Int("G_Member"));
    DetailsScreen().SetList();
  } else if (result == "Failed") {
    // A failed lookup is taken to mean that the player no longer belongs to a guild, so the game
    // falls back to the list.
    ClearMembership();
    DetailsScreen().Click_Close();
    ListScreen().SetScreen();
  }
  CloseBusy();
}

void NetworkMgr::JoiningGuild(int _G_IDX, int _G_Public) {
  SendAndWait({"JoiningGuild.php",
               {{"G_IDX", _G_IDX}, {"G_Public", _G_Public}},
               "JoiningGuild",
               &NetworkMgr::JoiningGuildReceive});
}

void NetworkMgr::JoiningGuildReceive(const Json& _Data) {
  if (TextOrEmpty(_Data, "Result") == "OK") {
    // Guild and grade both come from the reply, not from what was asked for. With any result but
    // "OK" the player stays as before and only the busy indicator closes.
    ChangeMembership(_Data.Int("Guild"), _Data.Int("Member"));
    ReloadScreens();
    ShowNotice(kJoinedText);
  }
  CloseBusy();
}

void NetworkMgr::SecessionGuild() {
  SendAndWait(
      {"SecessionGuild.php", {{"G_IDX", Player().GetGuild()}}, "SecessionGuild", &NetworkMgr::SecessionGuildReceive});
}

void NetworkMgr::SecessionGuildReceive(const Json& _Data) {
  const std::string result = TextOrEmpty(_Data, "Result");
  if (result == "OK") {
    // The grade must be read before ClearMembership sets it to None. Withdrawing an application
    // shows no notice; in the other order an applicant would be told of having left a guild.
    if (Player().GetMember() != GuildGrade::Applicant) ShowNotice(kLeftText);
    ClearMembership();
    ReloadScreens();
  } else if (result == "Failed") {
    Player().SetMember(GuildGrade::Master);  // Only a master cannot leave: the guild has passed to this player.
    ReloadScreens();
  }
  CloseBusy();
}

void NetworkMgr::CreateGuild(const std::string& _Name, const std::string& _Info, const std::string& _Limit, int _Public,
                             int _Emblem0, int _Emblem1, int _Color0, int _Color1) {
  Members guild = GuildSettings(_Info, _Limit, _Public, _Emblem0, _Emblem1, _Color0, _Color1);
  guild.emplace_back("G_Name", _Name);
  guild.emplace_back("Channel", Player().GetChannel());
  SendAndWait({"CreateGuild.php", std::move(guild), "CreateGuild", &NetworkMgr::CreateGuildReceive});
}

void NetworkMgr::CreateGuildReceive(const Json& _Data) {
  const std::string result = TextOrEmpty(_Data, "Result");
  if (result == "OK") {
    // The price is taken only after the server has founded the guild, so a refused name costs
    // nothing.
    Player().UseResource(PaymentType::FreeCash, kGuildPrice);
    ShowNotice(kFoundedText);
    // The reply names only the new guild; the founder's grade is known to be Master.
    ChangeMembership(_Data.Int("Guild"), GuildGrade::Master);
    ListScreen().SetScreen();
    GuildCreateMgr::Instance()->Click_Close();
  } else if (result == "Failed") {
    ShowNotice(kNameRefusedText);
  }
  CloseBusy();
}

// Sends the settings without waiting for an answer. The form carries all of them, so a newer one
// can replace a queued one under the same key and no edit is lost.
void NetworkMgr::UpdateGuild(const std::string& _Info, const std::string& _Limit, int _Public, int _Emblem0,
                             int _Emblem1, int _Color0, int _Color1) {
  Members guild = GuildSettings(_Info, _Limit, _Public, _Emblem0, _Emblem1, _Color0, _Color1);
  guild.emplace_back("G_IDX", Player().GetGuild());
  Send({"UpdateGuild.php", std::move(guild), "UpdateGuild"});
}

// The server adds these to its total, so there is no key.
void NetworkMgr::UpdateGuildPoint(int _Point) {
  // With a key, 10 points followed by 5 could reach the server as 5 alone; without one both
  // requests are sent and the total rises by 15.
  Send({"UpdateGuild.php", {{"G_IDX", Player().GetGuild()}, {"G_Point", _Point}}});
}

void NetworkMgr::UpdateGuildName(const std::string& _Name) {
  // No busy indicator: the name field stays open to typing while the server answers.
  Send({"UpdateGuildName.php",
        {{"G_IDX", Player().GetGuild()}, {"G_Name", _Name}},
        "UpdateGuildName",
        &NetworkMgr::UpdateGuildNameReceive});
}

void NetworkMgr::UpdateGuildNameReceive(const Json& _Data) {
  const std::string result = TextOrEmpty(_Data, "Result");
  if (result == "OK") GuildCreateMgr::Instance()->Change();
  if (result == "Failed") ShowNotice(kNameRefusedText);
  CloseBusy();
}

void NetworkMgr::DeleteGuild() {
  SendAndWait({"DeleteGuild.php", {{"G_IDX", Player().GetGuild()}}, "DeleteGuild", &NetworkMgr::DeleteGuildReceive});
}

void NetworkMgr::DeleteGuildReceive(const Json& _Data) {
  const std::string result = TextOrEmpty(_Data, "Result");
  if (result == "OK") {
    ClearMembership();
    // Unlike after leaving, the screens are closed and not reloaded, since the guild they were
    // opened for is gone. A refusal leaves membership and screens untouched.
    GuildCreateMgr::Instance()->Click_Close();
    DetailsScreen().Click_Close();
    ListScreen().Click_Close();
    ShowNotice(kDisbandedText);
  } else if (result == "Failed") {
    ShowNotice(kCannotDisbandText);
  }
  CloseBusy();
}

// _M_Num is the member's position in the details list and comes back in the reply, which is how
// the handler finds the row. That list must therefore keep its order until the answer arrives.
// _M_Member is the new grade, and None removes the member.
void NetworkMgr::UpdateGuildMember(int _M_Num, int _M_IDX, int _M_Member) {
  SendAndWait({"UpdateGuildMember.php",
               {{"G_IDX", Player().GetGuild()}, {"M_Num", _M_Num}, {"M_IDX", _M_IDX}, {"M_Member", _M_Member}},
               "UpdateGuildMember",
               &NetworkMgr::UpdateGuildMemberReceive});
}

void NetworkMgr::UpdateGuildMemberReceive(const Json& _Data) {
  const std::string result = TextOrEmpty(_Data, "Result");
  if (result == "OK") {
    ApplyMemberGrade(_Data.Int("M_Num"), _Data.Int("M_Member"));
  } else if (result == "Failed") {
    ShowMemberNotice(kMemberChangeFailedText);
    RefreshMembers();
  } else if (result == "Null") {  // That player has left already.
    // The row goes just as for grade None, but without the notice that this player removed
    // someone.
    DetailsScreen().RemoveMember(_Data.Int("M_Num"));
    RefreshMembers();
  }
  CloseBusy();
}

}  // namespace tenfold
