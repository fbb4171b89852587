/*
 * Pictures guilds, rankings and options. The guild walk needs several players: the tour's account
 * founds a guild and leaves, five applicants log in one after another and ask to join, and the
 * founder returns to approve one. All share one server, which carries the guild and the
 * applications from session to session.
 */
#include "playtest/Tour.h"

namespace tenfold {
namespace {

void OpenGuilds(Session& session) {
  session.Tap("BottomUIMgr/Hub");
  session.Tap("ContentsMgr/Guilds");
}

void OpenFromMenu(Session& session, const std::string& entry) {
  session.Tap("TopBar/Menu");
  // The menu gets a moment to open before its entry is tapped.
  session.Wait(0.4);
  session.Tap("SideMenu/" + entry);
}

struct Applicant {
  const char* name;
  int level;
  int stage;
};

void Apply(Tour& tour, const Applicant& who) {
  // The name doubles as device id, which gives each applicant an account of their own, while the
  // shared backend lets them find the guild.
  Session applicant({.deviceId = who.name, .backend = tour.backend});
  // The account is written before EnterStage, so that the login already reads the new name, level
  // and stage.
  applicant.Prepare([&](server::AccountStore& store, int account) {
    accounts::Rich(store, account);
    store.Write(account, "T_Player", {{"Name", who.name}, {"Lv", who.level}});
    store.SetStage(account, who.stage);
  });
  applicant.EnterStage();
  OpenGuilds(applicant);
  applicant.Type("GuildListMgr/Query", "Moonlit");
  applicant.Tap("GuildListMgr/Search");
  applicant.Wait(0.5);
  applicant.Tap("GuildListMgr/0/Info");
  applicant.Tap("GuildInfoMgr/Action");
  applicant.Tap("TwoButtonMgr/OK");
  applicant.Tap("OneButtonMgr/OK");
}

const TourStop kGuilds("guild", [](Tour& tour) {
  tour.Begin();
  OpenGuilds(tour);
  tour.Shot("guild-list");
  tour.Tap("GuildListMgr/0/Info");
  tour.Shot("guild-info-visitor");
  tour.Back();
  // The guild is not founded yet, so the search finds nothing. The applicants later use the same
  // word and find it.
  tour.Type("GuildListMgr/Query", "Moonlit");
  tour.Tap("GuildListMgr/Search");
  tour.Shot("guild-none-found");
  tour.Tap("GuildListMgr/RankingTab");
  tour.Shot("guild-ranking-outsider");

  tour.Tap("GuildListMgr/Create");
  // Must contain the word that Apply searches for, or the applicants have no row to tap.
  tour.Type("GuildCreateMgr/Name", "Moonlit Marmots");
  tour.Type("GuildCreateMgr/Introduction",
            "We walk by night and nap by day. Bring snacks, and a lantern if you have one.");
  for (const char* choice : {"Banner/4", "Banner/Color3", "Crest/6", "Crest/Color1", "Private"}) {
    tour.Tap(std::string("GuildCreateMgr/") + choice);
  }
  tour.Shot("guild-create");
  tour.Tap("GuildCreateMgr/Found");
  tour.Shot("guild-create-question");
  tour.Tap("TwoButtonMgr/OK");
  tour.Tap("OneButtonMgr/OK");
  tour.Leave();

  for (const Applicant& who : {Applicant{"Bramble", 38, 57},
                               {"달빛나그네", 51, 88},
                               {"Tumbleweed", 29, 41},
                               {"Capt. Puddle", 44, 70},
                               {"새벽이슬", 33, 49}}) {
    Apply(tour, who);
  }
  // 7 * 24 is 168, a week in hours, which passes before the ranking is pictured again.
  tour.Leave(7 * 24);
  tour.Begin();
  OpenGuilds(tour);
  tour.Tap("GuildListMgr/RankingTab");
  tour.Shot("guild-ranking");
  // For a member of a guild this button leads to their own guild, not to the founding form.
  tour.Tap("GuildListMgr/Create");
  tour.Tap("GuildInfoMgr/Members");
  tour.Shot("guild-applicants");
  // Looked at before the approval and again after it, to show the list both empty and filled.
  tour.Tap("GuildMemberListMgr/MembersTab");
  tour.Shot("guild-no-members");
  tour.Tap("GuildMemberListMgr/ApplicantsTab");
  tour.Tap("GuildMemberListMgr/0/Approve");
  tour.Tap("OneButtonMgr/OK");
  tour.Tap("GuildMemberListMgr/MembersTab");
  tour.Shot("guild-members");
  tour.Back();
  tour.Shot("guild-info-master");
  tour.Tap("GuildInfoMgr/Action");
  tour.Shot("guild-manage");
});

const TourStop kRankings("rankings", [](Tour& tour) {
  tour.Begin();
  OpenFromMenu(tour, "Ranking");
  tour.Shot("rankings-stage", 1.2);
  tour.Tap("RankingMgr/Rebirths");
  tour.Shot("rankings-rebirths", 1.2);
  tour.Tap("RankingMgr/Arena");
  tour.Shot("rankings-arena");
});

const TourStop kOptions("options", [](Tour& tour) {
  tour.Begin();
  OpenFromMenu(tour, "Options");
  tour.Shot("options-game");
  tour.Tap("OptionMgr/Terms");
  tour.Shot("options-terms");
  tour.Back();
  tour.Tap("OptionMgr/Account");
  tour.Shot("options-account-guest");
  tour.Tap("OptionMgr/Withdraw");
  tour.Shot("options-withdrawal");
  tour.Back();
  tour.Tap("OptionMgr/LinkStore");
  // Linking throws the player back to the title, so the stage has to be entered again before the
  // menu can be used.
  tour.WaitForScene("Title");
  tour.EnterStage();
  OpenFromMenu(tour, "Options");
  tour.Tap("OptionMgr/Account");
  tour.Shot("options-account-linked");
});

}  // namespace
}  // namespace tenfold
