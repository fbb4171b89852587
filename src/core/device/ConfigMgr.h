#pragma once

#include <string>

#include "core/base/SingleTon.h"
#include "host/platform/Json.h"

namespace tenfold {

struct Settings;

/// What differs between builds for different regions and stores, read from the ciphered resource "Config"; and the
/// server that the title has chosen.
class ConfigMgr final : public SingleTon<ConfigMgr> {
 public:
  /// The text of the resource "Config" for these settings and the address of this server list.
  static std::string MakeConfig(const Settings& settings, const std::string& serverListUrl);

  /// Takes the configuration's pass phrase from the deployment's settings.
  void OnWake() override;
  /// Throws when the resource is missing or unreadable.
  void LoadConfig();

  /// An absent text is empty.
  std::string GetCopylight() const { return Text("Copylight"); }
  std::string GetCountry() const { return Text("Country"); }
  std::string GetAppID() const { return Text("AppID"); }
  std::string GetPlacementID() const { return Text("PlacementID"); }
  std::string GetTestCheck() const { return Text("TestCheck"); }  // the address of the server list
  std::string GetStore() const { return Text("Store"); }
  /// These two are required.
  int GetVIP() const;
  int GetMarketType() const;

  int GetLanguageCnt() const;
  std::string GetLanguage(int _Num) const;
  /// The index of the device's language, or 0.
  int CheckLanguage() const;

  void SetIP(std::string _IP) { this->_IP = std::move(_IP); }
  const std::string& GetIP() const { return _IP; }
  void SetChannel(int _Channel) { this->_Channel = _Channel; }
  int GetChannel() const { return _Channel; }
  void SetServerType(bool _IsLiveServer) { _ServerState = _IsLiveServer; }
  bool GetIsLiveServer() const { return _ServerState; }

 private:
  std::string Text(std::string_view member) const;

  std::string _Key;  // the pass phrase of the resource
  Json _Data;
  std::string _IP;   // the game server; an endpoint's name is appended to it
  int _Channel = 0;  // how many channels there are
  bool _ServerState = false;
};

}  // namespace tenfold
