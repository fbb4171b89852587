#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace tenfold {

/// What differs between deployments, read from config/settings.json by the game and by the server.
struct Settings {
  /// Both throw std::runtime_error naming the setting that is missing or malformed, and never quote a value.
  static Settings Load(const std::filesystem::path& file);
  static Settings Parse(std::string_view json);

  /// Pass phrases; never log them.
  std::string serverKey;
  std::string sheetKey;
  std::string configKey;

  int clientVersion = 0;    // the build number
  std::string versionName;  // the version as shown to players
  std::string region;       // "Global", "Korea", "Japan", "Taiwan" or "China"
  int market = 0;           // 0 Google Play, 1 Apple App Store, 2 ONE store
  int storeClass = 0;       // store rows with another non-zero VIP column are not offered
  std::vector<std::string> languages;
  std::string copyright;
  bool developmentHost = false;  // true grants video rewards without playing a video

  struct Pages {
    std::string store;
    std::string social;
    std::string socialJapan;
    std::string socialTaiwan;
    std::string forum;
  } pages;

  struct Ads {
    std::string appId;
    std::string placementId;
    std::string testAppId;
    std::string testPlacementId;
  } ads;

  struct Server {
    bool maintenance = false;
    int lowestVersion = 0;             // older builds are told to update
    std::vector<int> blockedAccounts;  // account indexes
  } server;
};

}  // namespace tenfold
