#pragma once

#include <gmock/gmock.h>

#include "common/Settings.h"
#include "core/sheets/CSVMgr.h"
#include "host/outside/Outside.h"
#include "host/platform/Audio.h"
#include "host/platform/Device.h"
#include "host/platform/Files.h"
#include "host/platform/Http.h"
#include "host/platform/Json.h"
#include "host/platform/Log.h"
#include "host/platform/Preferences.h"
#include "host/runtime/Runtime.h"
#include "host/shell/Host.h"
#include "player/state/PlayerMgr.h"
#include "player/system/SystemMgr.h"

namespace tenfold {

/// Builds under `core` the popups that the player's state keeps up to date, as the game's start-up keeps them.
void BuildKeptPopups(Object& core);

/// A server that accepts everything and remembers it.
struct AgreeableServer final : HttpClient {
  std::unique_ptr<HttpRequest> Get(const std::string& url) override;
  std::unique_ptr<HttpRequest> Post(const std::string& url, const HttpForm& form) override;

  std::vector<Json> requests;
};

/// The core managers and the popups they keep up to date, on the shipped sheets, with a logged-in player who owns
/// nothing, among scenes that are empty.
/// The wall clock moves only when a test moves it.
class PlayerTest : public ::testing::Test {
 protected:
  PlayerTest();
  ~PlayerTest() override;

  /// Replaces a sheet by these rows, and logs in afresh.
  void UseSheet(std::string_view name, const std::string& rows);
  void UseRegion(const std::string& region);
  void Frame() { runtime.RunFrame(0.1f); }
  void Wait(double realSeconds);
  /// Long enough for one pass of the player's tick.
  void Tick() { Wait(1.1); }
  void Enter(const std::string& scene);
  double Now() const { return clock.Now(); }
  /// Drains the queue. For each request since the last call that has all these members: their values, with blanks.
  std::vector<std::string> Sent(std::initializer_list<std::string_view> members);
  bool Shows(int text) const;

  LogCapture log;
  Settings settings = Settings::Load(ExecutableFolder() / "config/settings.json");
  ManualClock clock{1'800'000'000};
  Preferences preferences;
  AgreeableServer http;
  SilentAudio audio;
  RecordingDevice device;
  Outside outside;
  /// What the outside services were told, a line each.
  std::vector<std::string> reports;
  bool socialLogin = false;

 private:
  void AddOutsideServices();
  void LoadContent();
  void LogIn();

  Provided<Settings> settings_{settings};
  Host host_{{device, audio, http, clock, preferences, 1}, ExecutableFolder() / "content"};

 protected:
  Runtime& runtime = Service<Runtime>();
  Object& core = runtime.KeptRoot().AddChild("Core");
  CSVMgr& sheets = core.Add<CSVMgr>();
  PlayerMgr& player = core.Add<PlayerMgr>();
  SystemMgr& system = core.Add<SystemMgr>();
};

}  // namespace tenfold
