/*
 * Plays the way from the title to the stage as a player would, by tapping, and checks what happens
 * when a step on that way fails. Most tests prepare or begin an account, disturb the line, the
 * server's access rules or the sign-in, and then expect either an idle title that takes another
 * tap or a notice that ends the game. Crystals serve as the probe: a balance read after a new
 * login shows which writes reached the server. The flag _CheckTime tells whether somebody is
 * logged in.
 */
#include <gmock/gmock.h>

#include "core/device/ConfigMgr.h"
#include "core/device/PrefsMgr.h"
#include "core/popups/WaitingMgr.h"
#include "core/sheets/TextLookup.h"
#include "core/types/Items.h"
#include "host/outside/Outside.h"
#include "host/runtime/Runtime.h"
#include "net/protocol/NetworkMgr.h"
#include "net/title/TermMgr.h"
#include "player/state/PlayerMgr.h"
#include "playtest/Playtest.h"
#include "playtest/SocketHttp.h"
#include "server/HttpServer.h"

namespace tenfold {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

PlayerMgr& Player() { return *PlayerMgr::Instance(); }
double Crystals() { return Player().GetResource(PaymentType::Crystal); }
void EarnCrystals(double amount) { Player().AddResource(PaymentType::Crystal, amount, true); }

/// Passes requests on, keeps the last login, and can answer for the server list.
struct Wiretap final : HttpClient {
  explicit Wiretap(HttpClient& line) : line(line) {}

  std::unique_ptr<HttpRequest> Get(const std::string& url) override {
    // Until a test sets a list, and for other addresses, requests go through unchanged.
    if (!serverList || url != DirectHttp::kServerListUrl) return line.Get(url);
    return std::make_unique<FinishedHttpRequest>(HttpReply{.body = *serverList});
  }
  std::unique_ptr<HttpRequest> Post(const std::string& url, const HttpForm& form) override {
    // Address and form are captured by value, because the replay happens long after this call has
    // returned. A later login replaces the kept one.
    if (url.ends_with("Login.php")) repeatLogin = [this, url, form] { line.Post(url, form); };
    return line.Post(url, form);
  }

  HttpClient& line;
  std::optional<std::string> serverList;
  std::function<void()> repeatLogin;
};

class Title : public Playtest {
 protected:
  // This class's members are destroyed before the base class, and the game may be connected to one
  // of them, so the game has to end here first.
  ~Title() override { Kill(); }

  void ExpectIdleTitle() {
    WaitForScene("Title");
    // Reaching the scene is not enough: the button must also be open to a tap. The 25 seconds
    // leave room for a request that has to time out after twenty.
    WaitUntil([] { return screen::Reach("Title/Begin").has_value(); }, 25, "the title to take a tap");
    EXPECT_FALSE(Player()._CheckTime);
  }

  // Expects an idle title, and leaves the game ended, so a caller has to Launch again before the
  // next tap.
  void ExpectNoticeThenExit(int text) {
    Tap("Title/Begin");
    WaitUntil([] { return screen::Shows("OneButtonMgr/OK"); });
    EXPECT_TRUE(screen::Reads(TextOf(text))) << screen::Describe();
    EXPECT_FALSE(Player()._CheckTime);
    Tap("OneButtonMgr/OK");
    WaitUntil([this] { return !IsRunning(); }, 5, "the game to quit");
  }

  Wiretap wiretap{http};
  SocketHttp sockets;
};

using Smoke = Playtest;

TEST_F(Smoke, ANewPlayerTapsThroughToTheStageAndKeepsTheAccount) {
  EnterStage();
  const int account = Player().GetIDX();
  Wait(5);
  ExpectNoMismatch();
  EXPECT_EQ(Player().GetIDX(), account);
  EXPECT_EQ(Player().GetChannel(), 1);
}

TEST_F(Smoke, ASeasonedPlayerReachesTheStage) {
  Begin(accounts::Rich);
  Wait(5);
  ExpectNoMismatch();
}

TEST_F(Title, AFirstStartOverRealHttpLeadsThroughEveryStepOnce) {
  const server::HttpServer server(backend->server);
  Connect(sockets, server.ServerListUrl());
  device.language = "Korean";
  Launch();
  Tap("Title/Begin");

  Tap("TermMgr/Agree0");
  // The second tap takes the first one back. With Agree1 given, one consent is still open, so the
  // term stays 0 until Agree0 is tapped once more.
  Tap("TermMgr/Agree0");
  Tap("TermMgr/Agree1");
  Back();
  Tap("QuitMgr/Stay");
  EXPECT_EQ(PrefsMgr::Instance()->GetTerm(), 0);
  Tap("TermMgr/Agree0");
  EXPECT_EQ(PrefsMgr::Instance()->GetTerm(), 1);

  Tap("LoginMgr/Google");
  Tap("ChannelMgr/2");
  Tap("ChannelMgr/Done");
  // Cancelling returns to the channel list with the choice kept, so Done can be tapped again
  // directly.
  Tap("TwoButtonMgr/Cancel");
  Tap("ChannelMgr/Done");
  Tap("TwoButtonMgr/OK");
  WaitUntil([] { return PrefsMgr::Instance()->GetPrologueShowed(); }, 120, "the prologue to end");
  const int account = Player().GetIDX();
  EXPECT_EQ(PrefsMgr::Instance()->GetLoginType(), "GPGS");

  // The second start finds the consent, login and channel stored, so a single tap must lead to the
  // same account. The button "ChannelMgr/2" counts from 0, hence channel 3.
  Launch();
  Tap("Title/Begin");
  WaitUntil([] { return Player()._CheckTime; });
  EXPECT_EQ(Player().GetIDX(), account);
  EXPECT_EQ(Player().GetChannel(), 3);
}

TEST_F(Title, PlaysAgainOnceAServerThatWasShutDownIsBack) {
  std::optional<server::HttpServer> server(backend->server);
  // The port is kept so that the revived server answers at the address the game already has. The
  // accounts live in backend->server and survive the listener.
  const int port = server->Port();
  Connect(sockets, server->ServerListUrl());
  Begin(accounts::Settled);
  EarnCrystals(7);
  // The 7 crystals must be stored before the server goes. The 100 earned afterwards are lost, so
  // the last check finds 7, not 107.
  WaitUntil([] { return NetworkMgr::Instance()->IsQueueEmpty(); });

  server.reset();
  EarnCrystals(100);
  ExpectIdleTitle();
  Tap("Title/Begin");
  ExpectIdleTitle();

  server.emplace(backend->server, port);
  EnterStage();
  EXPECT_EQ(Crystals(), 7);
  ExpectNoMismatch();
}

TEST_F(Title, GivesUpOnASilentServerAfterTwentySeconds) {
  Begin(accounts::Settled);
  http.line = DirectHttp::Line::Silent;
  EarnCrystals(1);
  // One second short of the limit the stage must still be there; the wait that follows then covers
  // the time-out itself. The same is done for a login from the title.
  Wait(19);
  EXPECT_EQ(Service<Runtime>().SceneName(), "Stage");
  ExpectIdleTitle();

  Tap("Title/Begin");
  Wait(19);
  EXPECT_TRUE(WaitingMgr::Instance()->IsShowing());
  ExpectIdleTitle();

  http.line = DirectHttp::Line::Up;
  EnterStage();
  Wait(10);
  ExpectNoMismatch();
}

TEST_F(Title, AnUnreadableServerListIsLoggedAndLeadsBackToTheTitle) {
  Connect(wiretap, DirectHttp::kServerListUrl);
  Launch();
  // In turn: no JSON at all, no fields, a version that is not a number, and a version without
  // addresses. Each round must log exactly one error.
  for (const char* list : {"<html>", "{}", R"({"Version": "soon"})", R"({"Version": 999, "IP": {}, "CDN": {}})"}) {
    wiretap.serverList = list;
    Tap("Title/Begin");
    ExpectIdleTitle();
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("server list"))) << list;
  }
}

TEST_F(Title, TheBuildAndItsRegionChooseTheServer) {
  const struct {
    int build;
    const char* region;
    const char* address;
    // Build 199 is below the listed version 200 and counts as live, where the region picks "g" or
    // "l". Build 200 has reached it and gets the test address, even for Global.
    bool live;
  } cases[] = {{199, "Global", "g", true}, {199, "Japan", "l", true}, {200, "Global", "t", false}};
  Connect(wiretap, DirectHttp::kServerListUrl);
  wiretap.serverList = R"({"Version": "200", "Channel": 2, "IP": {"Global": "g", "Live": "l", "Test": "t"},
                           "CDN": {"Global": "", "Live": "", "Test": ""}})";
  for (const auto& [build, region, address, live] : cases) {
    backend->settings.clientVersion = build;
    backend->settings.region = region;
    Launch();
    Tap("Title/Begin");
    EXPECT_EQ(ConfigMgr::Instance()->GetIP(), address);
    EXPECT_EQ(ConfigMgr::Instance()->GetIsLiveServer(), live);
    EXPECT_EQ(screen::Shows("TermMgr/Window"), backend->settings.region != "Global");
  }
}

TEST_F(Title, AFailedSignInStoresNothingAndLeavesTheChoiceOpen) {
  struct Cancelled final : SignInService {
    void Activate() override {}
    // Hands over a user id together with the error, so the test fails if the id is stored without
    // looking at the error.
    void SignIn(SignInCallback done) override { done({.userId = "somebody", .error = "cancelled"}); }
    std::string UserId() const override { return {}; }
  };
  backend->settings.market = MarketType::AppStore;
  Launch();
  // Replaced after Launch and before the tap that asks for a sign-in.
  Outside::Get().apple = std::make_unique<Cancelled>();
  Tap("Title/Begin");
  Tap("LoginMgr/Apple");
  EXPECT_FALSE(screen::Shows("LoginMgr/Google"));
  EXPECT_EQ(PrefsMgr::Instance()->GetLoginID(), "None");

  Tap("LoginMgr/Facebook");
  WaitUntil([] { return Player()._CheckTime; });
  EXPECT_EQ(PrefsMgr::Instance()->GetLoginType(), "Facebook");
  EXPECT_EQ(PrefsMgr::Instance()->GetLoginID(), Outside::Get().social->UserId());
}

TEST_F(Title, TermsShownFromTheOptionsCloseByTheBackKeyAndStoreNoConsent) {
  Begin(accounts::Settled);
  TermMgr::Instance()->Show(true);
  EXPECT_FALSE(screen::Shows("TermMgr/Agree0"));
  Back();
  EXPECT_FALSE(TermMgr::Instance()->IsShowing());
  EXPECT_EQ(PrefsMgr::Instance()->GetTerm(), 0);
}

TEST_F(Title, ASecondDeviceDisplacesTheFirst) {
  Prepare(accounts::Settled);
  {
    Session second({.deviceId = "second-device", .backend = backend});
    second.preferences.SetString("L_Type", "UUID");
    // The second device logs in to the first one's account, through the wiretap, which keeps that
    // login for later.
    second.preferences.SetString("LoginID", device.id);
    second.Connect(wiretap, DirectHttp::kServerListUrl);
    second.LogIn();
  }
  EnterStage();
  // The first game does not use the wiretap, so this repeats the second device's login while the
  // first is playing. The next write is then refused, and the 5 crystals are missing at the end.
  wiretap.repeatLogin();
  EarnCrystals(5);
  WaitUntil([this] { return !IsRunning(); }, 5, "the displaced game to quit");

  EnterStage();
  EXPECT_EQ(Crystals(), 0);
}

TEST_F(Title, MaintenanceAnOldBuildAndABlockEachShowTheirNotice) {
  constexpr int kOutdatedText = 0, kMaintenanceText = 1, kBlockedText = 1652;
  Begin(accounts::Settled);
  const int account = Player().GetIDX();

  backend->server.SetAccess({.maintenance = true});
  // The new access rule is noticed through a request, so something has to be sent.
  EarnCrystals(1);
  ExpectIdleTitle();
  ExpectNoticeThenExit(kMaintenanceText);

  backend->server.SetAccess({.blockedAccounts = {account}});
  Launch();
  ExpectNoticeThenExit(kBlockedText);
  EXPECT_TRUE(device.openedPages.empty());

  // One above the running build, so that this build is just too old. Unlike the block, this notice
  // also opens the store page.
  backend->server.SetAccess({.lowestVersion = backend->settings.clientVersion + 1});
  Launch();
  ExpectNoticeThenExit(kOutdatedText);
  EXPECT_THAT(device.openedPages, ElementsAre(backend->settings.pages.store));
}

TEST_F(Title, QuittingSendsWhatIsQueuedButWaitsThreeSecondsAtMost) {
  Begin(accounts::Settled);
  WaitUntil([] { return NetworkMgr::Instance()->IsQueueEmpty(); });
  http.latency = 0.2;
  // Crystals come last, so finding all 9 after the next login shows that quitting did not stop
  // after the first write.
  for (const int item : {PaymentType::Scroll, PaymentType::Medal, PaymentType::Crystal}) {
    Player().AddResource(item, 9, true);
  }
  Leave();
  EnterStage();
  EXPECT_EQ(Crystals(), 9);

  http.line = DirectHttp::Line::Silent;
  EarnCrystals(1);
  // Measured on the backend's clock. With a silent line the queue cannot empty, so the limit of
  // three seconds must end the wait.
  const double asked = backend->clock.Now();
  Leave();
  EXPECT_NEAR(backend->clock.Now() - asked, 3, 0.2);
}

}  // namespace
}  // namespace tenfold
