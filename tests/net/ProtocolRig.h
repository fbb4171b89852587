#pragma once

#include <gmock/gmock.h>

#include <functional>
#include <optional>

#include "common/Settings.h"
#include "host/outside/LocalOutside.h"
#include "host/platform/Audio.h"
#include "host/platform/CurlHttpClient.h"
#include "host/platform/DataFolder.h"
#include "host/platform/Device.h"
#include "host/platform/Json.h"
#include "host/platform/Log.h"
#include "host/platform/Preferences.h"
#include "host/shell/Host.h"
#include "server/GameServer.h"
#include "server/HttpServer.h"
#include "support/ScratchFolder.h"

namespace tenfold {

// Sits between the game and the real HTTP client: it notes every request, and lets a test answer or delay one.
class Wiretap final : public HttpClient {
 public:
  struct Sent {
    std::string name;  // the endpoint or sheet
    std::string data;  // the ciphered document
  };

  std::unique_ptr<HttpRequest> Get(const std::string& url) override { return Post(url, {}); }
  std::unique_ptr<HttpRequest> Post(const std::string& url, const HttpForm& form) override;

  std::vector<std::string> Names() const;

  std::vector<Sent> sent;
  std::map<std::string, HttpReply> answers;  // by name; these never reach the server
  bool holding = false;                      // no reply arrives while it is set

 private:
  class Held;
  CurlHttpClient curl_;
};

// The core managers in empty scenes, talking to the real server over loopback. No error may be left unclaimed.
class ProtocolRig : public testing::Test {
 protected:
  ProtocolRig();
  ~ProtocolRig() override;

  void Run(float seconds);
  // Game time stands still meanwhile, so a slow machine causes no time-out.
  void RunUntil(const std::function<bool()>& done);
  void Synchronise();
  // Ends in the scene "Stage" with an empty queue and nothing noted on the wire.
  void LogIn();
  void Flush();
  void GoTo(const std::string& scene);

  void Answer(const std::string& endpoint, const Json& data, const Json& check = Allowed());
  static Json Allowed() { return Json::Object({{"Maintenance", 0}, {"Version", 0}}); }
  // The documents posted to an endpoint, oldest first.
  std::vector<Json> Posted(std::string_view endpoint) const;
  bool IsBusy() const;
  bool IsNoticeUp() const;

  LogCapture log;
  ScratchFolder scratch;
  DataFolder folder{scratch.Path()};
  Settings settings;
  ManualClock clock{1'800'000'000};
  server::GameServer server;
  server::HttpServer listener{server};
  Wiretap wire;
  Preferences preferences;
  RecordingDevice device;
  SilentAudio audio;
  Provided<DataFolder> providedFolder{folder};
  Provided<Settings> providedSettings{settings};
  std::unique_ptr<Outside> outside = MakeLocalOutside(folder, device.id);
  Host host;
  Runtime& runtime = Service<Runtime>();
  Localization& texts = Service<Localization>();
  ResourceStore& resources = Service<ResourceStore>();
};

}  // namespace tenfold
