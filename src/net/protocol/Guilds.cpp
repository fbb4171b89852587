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

void ClearMembership() { ChangeMembership(-1, GuildGrade::None); }

void ReloadScreens() {
  ListScreen().SetScreen();
  DetailsScreen().SetScreen();
}

void ShowMemberNotice(int text) { OneButtonMgr::Instance()->Show({}, kCancelText, kNoticeTitleText, text); }

void RefreshMembers() {
  GuildMemberListMgr::Instance()->SetScreen();
  DetailsScreen().SetList();
}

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
  if (ranked) ListScreen().SetGuildRank(guild.Int("G_Rank"));
}

void ReadDetails(const Json& guild) {
  DetailsScreen().SetGuild(guild.Int("G_Public"), guild.String("G_Name"), guild.String("G_Info"),
                           guild.Int("G_Emblem0"), guild.Int("G_Emblem1"), guild.Int("G_Color0"), guild.Int("G_Color1"),
                           guild.Int("G_Limit"), guild.Int("G_Lv"), guild.Int("G_Exp"), guild.Int("G_Point"));
}

void ReadMember(const Json& member) {
  std::string lastLogin = member["AchievePeriod0"].Dump();
  std::ranges::replace(lastLogin, '"', ' ');
  DetailsScreen().SetMember(member.Int("IDX"), member.String("Name"), member.Int("Member"), member.Int("Lv"),
                            member.Int("GuildPoint"), member.Int("A_Value"), lastLogin);
}

void ApplyMemberGrade(int position, int grade) {
  if (grade == GuildGrade::None) {
    DetailsScreen().RemoveMember(position);
    ShowMemberNotice(kMemberRemovedText);
    RefreshMembers();
  } else if (grade == GuildGrade::Master) {
    DetailsScreen().SetMemberMember(position, grade);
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

Members GuildSettings(const std::string& info, const std::string& limit, int isPublic, int emblem0, int emblem1,
                      int color0, int color1) {
  return {{"G_Info", info},       {"G_Limit", limit},   {"G_Public", isPublic}, {"G_Emblem0", emblem0},
          {"G_Emblem1", emblem1}, {"G_Color0", color0}, {"G_Color1", color1}};
}

}  // namespace

void NetworkMgr::SelectGuild(const std::string& name, int ranking) {
  ListScreen().ResetGuildList();
  SendAndWait(
      {"SelectGuild.php",
       {{"G_IDX", Player().GetGuild()}, {"G_Name", name}, {"Ranking", ranking}, {"Channel", Player().GetChannel()}},
       "SelectGuild",
       &NetworkMgr::SelectGuildReceive});
}

void NetworkMgr::SelectGuildReceive(const Json& data) {
  if (IsSuperseded()) return;
  const bool ranked = data.Has("Ranking") && data.Int("Ranking") == 1;
  if (data["MyGuild"].Size() > 0) ReadMyGuild(data["MyGuild"][0], ranked);
  for (const Json& guild : data["Guild"].Items()) ReadListedGuild(guild, ranked);
  ListScreen().ShowGuildList();
  CloseBusy();
}

void NetworkMgr::SelectGuildInfo(int guild) {
  SendAndWait({"SelectGuildInfo.php", {{"G_IDX", guild}}, "SelectGuildInfo", &NetworkMgr::SelectGuildInfoReceive});
  DetailsScreen().ResetMember();
}

void NetworkMgr::SelectGuildInfoReceive(const Json& data) {
  if (IsSuperseded()) return;
  const std::string result = TextOrEmpty(data, "Result");
  if (result == "OK") {
    ReadDetails(data["Guild"][0]);
    for (const Json& member : data["Member"].Items()) ReadMember(member);
    Player().SetGuild(data.Int("G_IDX"));
    Player().SetMember(data.Int("G_Member"));
    DetailsScreen().SetList();
  } else if (result == "Failed") {
    ClearMembership();
    DetailsScreen().Click_Close();
    ListScreen().SetScreen();
  }
  CloseBusy();
}

void NetworkMgr::JoiningGuild(int guild, int isPublic) {
  SendAndWait({"JoiningGuild.php",
               {{"G_IDX", guild}, {"G_Public", isPublic}},
               "JoiningGuild",
               &NetworkMgr::JoiningGuildReceive});
}

void NetworkMgr::JoiningGuildReceive(const Json& data) {
  if (TextOrEmpty(data, "Result") == "OK") {
    ChangeMembership(data.Int("Guild"), data.Int("Member"));
    ReloadScreens();
    ShowNotice(kJoinedText);
  }
  CloseBusy();
}

void NetworkMgr::SecessionGuild() {
  SendAndWait(
      {"SecessionGuild.php", {{"G_IDX", Player().GetGuild()}}, "SecessionGuild", &NetworkMgr::SecessionGuildReceive});
}

void NetworkMgr::SecessionGuildReceive(const Json& data) {
  const std::string result = TextOrEmpty(data, "Result");
  if (result == "OK") {
    if (Player().GetMember() != GuildGrade::Applicant) ShowNotice(kLeftText);
    ClearMembership();
    ReloadScreens();
  } else if (result == "Failed") {
    Player().SetMember(GuildGrade::Master);  // Only a master cannot leave: the guild has passed to this player.
    ReloadScreens();
  }
  CloseBusy();
}

void NetworkMgr::CreateGuild(const std::string& name, const std::string& info, const std::string& limit, int isPublic,
                             int emblem0, int emblem1, int color0, int color1) {
  Members guild = GuildSettings(info, limit, isPublic, emblem0, emblem1, color0, color1);
  guild.emplace_back("G_Name", name);
  guild.emplace_back("Channel", Player().GetChannel());
  SendAndWait({"CreateGuild.php", std::move(guild), "CreateGuild", &NetworkMgr::CreateGuildReceive});
}

void NetworkMgr::CreateGuildReceive(const Json& data) {
  const std::string result = TextOrEmpty(data, "Result");
  if (result == "OK") {
    Player().UseResource(PaymentType::FreeCash, kGuildPrice);
    ShowNotice(kFoundedText);
    ChangeMembership(data.Int("Guild"), GuildGrade::Master);
    ListScreen().SetScreen();
    GuildCreateMgr::Instance()->Click_Close();
  } else if (result == "Failed") {
    ShowNotice(kNameRefusedText);
  }
  CloseBusy();
}

void NetworkMgr::UpdateGuild(const std::string& info, const std::string& limit, int isPublic, int emblem0, int emblem1,
                             int color0, int color1) {
  Members guild = GuildSettings(info, limit, isPublic, emblem0, emblem1, color0, color1);
  guild.emplace_back("G_IDX", Player().GetGuild());
  Send({"UpdateGuild.php", std::move(guild), "UpdateGuild"});
}

// The server adds these to its total, so there is no key.
void NetworkMgr::UpdateGuildPoint(int points) {
  Send({"UpdateGuild.php", {{"G_IDX", Player().GetGuild()}, {"G_Point", points}}});
}

void NetworkMgr::UpdateGuildName(const std::string& name) {
  // No busy indicator: the name field stays open to typing while the server answers.
  Send({"UpdateGuildName.php",
        {{"G_IDX", Player().GetGuild()}, {"G_Name", name}},
        "UpdateGuildName",
        &NetworkMgr::UpdateGuildNameReceive});
}

void NetworkMgr::UpdateGuildNameReceive(const Json& data) {
  const std::string result = TextOrEmpty(data, "Result");
  if (result == "OK") GuildCreateMgr::Instance()->Change();
  if (result == "Failed") ShowNotice(kNameRefusedText);
  CloseBusy();
}

void NetworkMgr::DeleteGuild() {
  SendAndWait({"DeleteGuild.php", {{"G_IDX", Player().GetGuild()}}, "DeleteGuild", &NetworkMgr::DeleteGuildReceive});
}

void NetworkMgr::DeleteGuildReceive(const Json& data) {
  const std::string result = TextOrEmpty(data, "Result");
  if (result == "OK") {
    ClearMembership();
    GuildCreateMgr::Instance()->Click_Close();
    DetailsScreen().Click_Close();
    ListScreen().Click_Close();
    ShowNotice(kDisbandedText);
  } else if (result == "Failed") {
    ShowNotice(kCannotDisbandText);
  }
  CloseBusy();
}

void NetworkMgr::UpdateGuildMember(int position, int player, int grade) {
  SendAndWait({"UpdateGuildMember.php",
               {{"G_IDX", Player().GetGuild()}, {"M_Num", position}, {"M_IDX", player}, {"M_Member", grade}},
               "UpdateGuildMember",
               &NetworkMgr::UpdateGuildMemberReceive});
}

void NetworkMgr::UpdateGuildMemberReceive(const Json& data) {
  const std::string result = TextOrEmpty(data, "Result");
  if (result == "OK") {
    ApplyMemberGrade(data.Int("M_Num"), data.Int("M_Member"));
  } else if (result == "Failed") {
    ShowMemberNotice(kMemberChangeFailedText);
    RefreshMembers();
  } else if (result == "Null") {  // That player has left already.
    DetailsScreen().RemoveMember(data.Int("M_Num"));
    RefreshMembers();
  }
  CloseBusy();
}

}  // namespace tenfold
