/*
 * Builds the world that the player tests run in: managers, popups, sheets, a logged-in player and
 * a server that agrees to everything. Requests go through the real network queue to
 * AgreeableServer, which keeps them decrypted until Sent turns them into lines. Reports to outside
 * services end up as text in one shared list. The fixture is ready once its constructor returns,
 * and its destructor fails the test if an error was logged.
 */
#include "player/PlayerTest.h"

#include "common/CryptUtil.h"
#include "core/base/PopupMgr.h"
#include "core/device/ConfigMgr.h"
#include "core/device/PrefsMgr.h"
#include "core/device/ResourceMgr.h"
#include "host/platform/Format.h"
#include "host/platform/ResourceStore.h"
#include "host/runtime/markup/Loader.h"
#include "host/runtime/markup/Markup.h"
#include "host/ui/Label.h"
#include "net/protocol/NetworkMgr.h"

namespace tenfold {
namespace {

// Puts a space before each pair, so the result can be appended directly to an event name, as in
// "name a=1 b=2"; without parameters it is empty.
std::string Describe(const EventParameters& parameters) {
  std::string text;
  for (const auto& [name, value] : parameters) {
    text += Format(" {0}={1}", name, std::visit([](const auto& held) { return ToText(held); }, value));
  }
  return text;
}

// Plays any of the outside services, and writes down what it is told.
class Listener final : public AnalyticsService,
                       public AttributionService,
                       public GameLogService,
                       public CrashReporter,
                       public SocialService {
 public:
  // Keeps references, so the list and the flag must outlive the listener, and a later change of
  // the flag shows at once in IsLoggedIn.
  Listener(std::vector<std::string>& lines, const bool& loggedIn) : lines_(lines), loggedIn_(loggedIn) {}

  void LogEvent(const std::string& name, const EventParameters& parameters) override {
    lines_.push_back(name + Describe(parameters));
  }
  void TrackEvent(const std::string& token) override { lines_.push_back("token " + token); }
  void LogConnection(const std::string& content, Flow flow) override {
    lines_.push_back((flow == Flow::Inward ? "in " : "out ") + content);
  }
  void LogAppEvent(const std::string& name, std::optional<float> sum, const EventParameters& parameters) override {
    lines_.push_back(name + Describe(parameters) + (sum ? Format(" sum={0}", *sum) : ""));
  }
  void LogPurchase(float amount) override { lines_.push_back(Format("purchase {0}", amount)); }
  bool IsLoggedIn() const override { return loggedIn_; }

  void SetPlayer(const Player&) override {}
  void SetUserId(const std::string&) override {}
  void Initialise(Action) override {}
  // The callbacks here and in LogIn are dropped without being called, so code that waits for their
  // answer gets none.
  void FetchDeferredAppLink(std::function<void(const std::string&)>) override {}
  void LogIn(const std::vector<std::string>&, SignInCallback) override {}
  std::string UserId() const override { return {}; }

 private:
  std::vector<std::string>& lines_;
  const bool& loggedIn_;
};

}  // namespace

std::unique_ptr<HttpRequest> AgreeableServer::Get(const std::string&) {
  return std::make_unique<FinishedHttpRequest>(HttpReply{.error = "serves no files"});
}

// Keeps the decrypted request for Sent and gives the same approving answer whatever was asked. The
// reply is encrypted with the key that opened the request.
std::unique_ptr<HttpRequest> AgreeableServer::Post(const std::string&, const HttpForm& form) {
  constexpr std::string_view kReply =
      R"({"Check": {"Maintenance": 0, "Version": 0, "User": "OK"}, "Data": {"Result": "OK"}})";
  const std::string& key = Service<Settings>().serverKey;
  requests.push_back(Json::Parse(CryptUtil::AESDecryptString(form.at(0).second, key)));
  return std::make_unique<FinishedHttpRequest>(HttpReply{CryptUtil::AESEncryptString(kReply, key)});
}

void BuildKeptPopups(Object& core) {
  for (const char* popup : {"hud/BottomBar", "artifacts/Inventory", "player/Attendance", "player/LevelUp",
                            "player/Profile", "missions/Achievements", "store/Mail"}) {
    Build(Service<Markup>().Document(Format("layouts/kept/{0}.xml", popup)), core);
  }
}

PlayerTest::PlayerTest() {
  for (const char* scene : {"Title", "Stage", "Raid", "Colosseum", "Temple"})
    Service<Markup>().AddFile(Format("scenes/{0}.xml", scene), "<scene/>");
  AddOutsideServices();
  core.Add<ConfigMgr>();
  core.Add<PrefsMgr>();
  core.Add<ResourceMgr>();
  core.Add<PopupMgr>();
  core.Add<NetworkMgr>();
  // The include takes in the whole folder of boxes, so a box added there is built without being
  // named here.
  Service<Markup>().AddFile("Boxes.xml", R"(<object><include folder="layouts/kept/boxes"/></object>)");
  Build(Service<Markup>().Document("Boxes.xml"), core);
  BuildKeptPopups(core);
  UseRegion("Global");
  PrefsMgr::Instance()->LoadPrefs();
  LoadContent();
  system.SetSystem();
  LogIn();
}

PlayerTest::~PlayerTest() { EXPECT_THAT(log.Errors(), ::testing::IsEmpty()); }

// All five listeners write to the same list, which keeps the order of reports across services.
void PlayerTest::AddOutsideServices() {
  const auto listener = [this] { return std::make_unique<Listener>(reports, socialLogin); };
  outside.analytics = listener();
  outside.attribution = listener();
  outside.gameLog = listener();
  outside.crashReporter = listener();
  outside.social = listener();
}

void PlayerTest::LoadContent() {
  sheets.LoadSystemMsg();
  // The directory is walked in no fixed order, so the languages must not depend on which is loaded
  // first.
  for (const auto& file : std::filesystem::directory_iterator(Service<ResourceStore>().Root() / "text/Language")) {
    sheets.LoadLanguage(ReadFile(file.path()).value());
  }
  for (std::string_view name : Sheets::TableNames()) {
    sheets.LoadTable(name, ReadFile(Service<ResourceStore>().Root() / Format("sheets/{0}.csv", name)).value());
  }
}

// With `_CheckTime` set, the tick's first pass runs at once; starting the queue drops what it wrote.
void PlayerTest::LogIn() {
  player._CheckTime = true;
  player.SetArray();
  // As the login reply does, which empties the line-ups that the state is made with.
  player.ResetHeroSlot();
  player.ResetTowerHeroSlot();
  player.ResetColosseumHeroSlot();
  // Level and speed are set on each login, so a second one within a test starts from the same
  // values as the first.
  player.SetLv(0);
  player.SetPlaySpeed(1);
  NetworkMgr::Instance()->StartPost();
}

// The header line is added here, so callers pass bare rows, each ending in a newline.
void PlayerTest::UseSheet(std::string_view name, const std::string& rows) {
  sheets.LoadTable(name, "header\n" + rows);
  LogIn();
}

void PlayerTest::UseRegion(const std::string& region) {
  settings.region = region;
  // The new configuration has to be provided before LoadConfig, which would otherwise read the
  // previous one.
  Service<ResourceStore>().Provide("Config", ConfigMgr::MakeConfig(settings, ""));
  ConfigMgr::Instance()->LoadConfig();
}

// Counts ten frames to the second: 1.5 becomes 15 frames, and 0.04 rounds to none.
void PlayerTest::Wait(double realSeconds) {
  for (int frame = 0; frame < RoundToInt(realSeconds * 10); ++frame) Frame();
}

void PlayerTest::Enter(const std::string& scene) {
  system.MoveScene(scene, false);
  Frame();
}

// Runs frames until the queue is empty, or until an error is logged, so that a queue that is stuck
// on a failure does not hang the test. Taking the list by exchange leaves it empty for the next
// call.
std::vector<std::string> PlayerTest::Sent(std::initializer_list<std::string_view> members) {
  while (!NetworkMgr::Instance()->IsQueueEmpty() && log.Errors().empty()) Frame();
  std::vector<std::string> lines;
  for (const Json& request : std::exchange(http.requests, {})) {
    // A request counts if it has all the named members. With none named each request passes and
    // adds an empty line, so Sent({}) serves both to clear the record and to count.
    if (!std::ranges::all_of(members, [&](std::string_view member) { return request.Has(member); })) continue;
    std::string line;
    for (std::string_view member : members) line += (line.empty() ? "" : " ") + request.String(member);
    lines.push_back(line);
  }
  return lines;
}

// The label's owner must be visible and the text must match in full, so a closed popup that still
// holds the text does not count.
bool PlayerTest::Shows(int text) const {
  return std::ranges::any_of(runtime.KeptRoot().AllBelow<Label>(), [&](const Ref<Label>& label) {
    return label->Owner().IsVisible() && label->Text() == TextOf(text);
  });
}

}  // namespace tenfold
