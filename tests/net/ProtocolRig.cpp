/*
 * Sets up a game without drawn scenes against the real server and gives protocol tests the means
 * to drive it. Requests from the managers go through the wire, which notes each one and passes it
 * to the loopback listener unless a prepared answer exists. Frames are run by hand, so replies are
 * taken in only while a helper runs them. Tests usually call LogIn first, then act, Flush and look
 * at what was posted.
 */
#include "net/ProtocolRig.h"

#include <chrono>
#include <thread>

#include "common/CryptUtil.h"
#include "core/base/PopupMgr.h"
#include "core/device/ConfigMgr.h"
#include "core/device/PrefsMgr.h"
#include "core/device/ResourceMgr.h"
#include "core/popups/OneButtonMgr.h"
#include "core/popups/WaitingMgr.h"
#include "core/sheets/CSVMgr.h"
#include "host/platform/Files.h"
#include "host/runtime/markup/Loader.h"
#include "net/protocol/NetworkMgr.h"
#include "net/title/TitleUIMgr.h"
#include "player/PlayerTest.h"
#include "player/state/PlayerMgr.h"
#include "player/system/SystemMgr.h"
#include "server/AccountStore.h"

namespace tenfold {

// Keeps a reference to the Wiretap's flag, not a copy, so setting or clearing it also affects
// requests already under way. The Wiretap must therefore outlive its requests.
class Wiretap::Held final : public HttpRequest {
 public:
  Held(std::unique_ptr<HttpRequest> request, const bool& holding) : request_(std::move(request)), holding_(holding) {}

  const HttpReply* Poll() override { return holding_ ? nullptr : request_->Poll(); }

 private:
  std::unique_ptr<HttpRequest> request_;
  const bool& holding_;
};

std::unique_ptr<HttpRequest> Wiretap::Post(const std::string& url, const HttpForm& form) {
  // The part after the last slash is the name: ".../sheets/Hero.csv" is noted as "Hero.csv".
  // Without a slash, rfind gives npos, which plus 1 wraps to 0, and the whole address is kept.
  const std::string name = url.substr(url.rfind('/') + 1);
  sent.push_back({name, form.empty() ? "" : form.front().second});
  if (answers.contains(name))
    return std::make_unique<Held>(std::make_unique<FinishedHttpRequest>(answers[name]), holding);
  // An empty form marks a plain fetch, since Get comes through here as well.
  return std::make_unique<Held>(form.empty() ? curl_.Get(url) : curl_.Post(url, form), holding);
}

std::vector<std::string> Wiretap::Names() const {
  std::vector<std::string> names;
  for (const Sent& request : sent) names.push_back(request.name);
  return names;
}

ProtocolRig::ProtocolRig()
    : settings(Settings::Load(ExecutableFolder() / "config/settings.json")),
      server({.contentFolder = ExecutableFolder() / "content",
              .settings = settings,
              .clock = [this] { return clock.Now(); },
              .utcOffset = 0,
              .seed = 1,
              .log = [](std::string_view line) { ADD_FAILURE() << "the server refused: " << line; }}),
      host({device, audio, wire, clock, preferences, 1}, ExecutableFolder() / "content") {
  // The account has to exist under this device's id before a login, because the preferences below
  // name the same id and type.
  server.Administer(
      [this](server::AccountStore& accounts) { accounts.SetChannel(accounts.Create("UUID", device.id), 1); });
  Markup& markup = Service<Markup>();
  resources.Provide("Config", ConfigMgr::MakeConfig(settings, listener.ServerListUrl()));
  for (const char* scene : {"Title", "Prologue", "OfflineReward", "Stage"})
    markup.AddFile(fmt::format("scenes/{}.xml", scene), "<object/>");

  // The managers must be in place before the Instance() calls further down can reach them.
  Object& core = runtime.KeptRoot().AddChild("Core");
  core.Add<ConfigMgr>();
  core.Add<PrefsMgr>();
  core.Add<ResourceMgr>();
  core.Add<PopupMgr>();
  core.Add<CSVMgr>();
  core.Add<NetworkMgr>();
  core.Add<PlayerMgr>();
  core.Add<SystemMgr>();
  Object& title = core.AddChild("Title", false);  // Hidden, it takes the login's steps without drawing anything.
  title.Add<TitleUIMgr>();
  title.Wake();
  for (const char* box : {"Busy", "Message"})
    Build(markup.Document(fmt::format("layouts/kept/boxes/{}.xml", box)), core);
  BuildKeptPopups(core);

  ConfigMgr::Instance()->LoadConfig();
  // Set by hand after LoadConfig, as the rig does not walk through the title's own steps to learn
  // the addresses.
  ConfigMgr::Instance()->SetIP(listener.Url() + "/");
  CSVMgr::Instance()->SetCDN(listener.Url() + "/sheets/");
  CSVMgr::Instance()->LoadSystemMsg();
  PrefsMgr::Instance()->LoadPrefs();
  PrefsMgr::Instance()->SetLoginType("UUID");
  PrefsMgr::Instance()->SetLoginID(device.id);
  SystemMgr::Instance()->SetSystem();
  GoTo("Title");
}

ProtocolRig::~ProtocolRig() { EXPECT_THAT(log.Errors(), testing::IsEmpty()); }

void ProtocolRig::Run(float seconds) {
  // An eighth of a second is exact in binary, so the sum does not drift: Run(2) is 16 frames.
  // Other spans round up, so Run(0.3) is 3 frames.
  constexpr float kFrame = 0.125f;
  for (float passed = 0; passed < seconds; passed += kFrame) runtime.RunFrame(kFrame);
}

void ProtocolRig::RunUntil(const std::function<bool()>& done) {
  using namespace std::chrono;
  // The deadline is in real time, as game time does not advance here. The exception fails the test
  // instead of letting it hang.
  const auto deadline = steady_clock::now() + 60s;
  while (!done()) {
    if (steady_clock::now() > deadline) throw std::runtime_error("waited in vain");
    runtime.RunFrame(0);
    std::this_thread::sleep_for(100us);
  }
}

void ProtocolRig::Synchronise() {
  PlayerMgr::Instance()->_CheckTime = false;  // As at the title, nobody is logged in.
  NetworkMgr::Instance()->StopPost();
  CSVMgr::Instance()->SetCSV();
  RunUntil([] { return !CSVMgr::Instance()->IsRoutineRunning("LoadCSV"); });
}

void ProtocolRig::LogIn() {
  Synchronise();
  Flush();
  GoTo("Stage");
  if (PlayerMgr::Instance()->_CheckTime) Run(2);  // The first tick queues writes of its own.
  // This second Flush sends what the tick queued. Only then is the list cleared, or those writes
  // would show up among the test's own.
  Flush();
  wire.sent.clear();
}

void ProtocolRig::Flush() {
  const NetworkMgr& network = *NetworkMgr::Instance();
  // A stopped "Post" routine ends the wait too, since a queue that nobody is sending would
  // otherwise last until the deadline.
  RunUntil([&] { return network.IsQueueEmpty() || !network.IsRoutineRunning("Post"); });
  runtime.RunFrame(0);
}

void ProtocolRig::GoTo(const std::string& scene) {
  SystemMgr::Instance()->MoveScene(scene, true);
  runtime.RunFrame(0);
}

void ProtocolRig::Answer(const std::string& endpoint, const Json& data, const Json& check) {
  const Json reply = Json::Object({{"Check", check}, {"Data", data}});
  // Uses the key that Posted deciphers with. The answer stays for later requests of that name
  // until it is replaced or erased.
  wire.answers[endpoint] = {.body = CryptUtil::AESEncryptString(reply.Dump(), settings.serverKey)};
}

std::vector<Json> ProtocolRig::Posted(std::string_view endpoint) const {
  std::vector<Json> documents;
  for (const Wiretap::Sent& request : wire.sent) {
    if (request.name == endpoint)
      documents.push_back(Json::Parse(CryptUtil::AESDecryptString(request.data, settings.serverKey)));
  }
  return documents;
}

bool ProtocolRig::IsBusy() const { return WaitingMgr::Instance()->isOpen; }

bool ProtocolRig::IsNoticeUp() const { return OneButtonMgr::Instance()->isOpen; }

}  // namespace tenfold
