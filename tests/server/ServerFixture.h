#pragma once

#include <gmock/gmock.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "server/AccountStore.h"
#include "server/GameServer.h"

namespace tenfold::server {

using nlohmann::json;

inline constexpr double kDay = 24 * 60 * 60;
inline constexpr double kWednesdayNoon = 1768392000;  // 14 January 2026 UTC

// Names that would reach other players with a character that hides, disguises or breaks them: controls, NUL, a
// soft hyphen, zero-width and direction marks, isolates, a byte order mark and a line separator.
inline const std::vector<std::string> kDisguisedNames = {std::string("Ann\0e", 5),
                                                         "Ann\x01",
                                                         "Ann\te",
                                                         "Ann\x7F",
                                                         "Ann\u0085",
                                                         "An\u00ADn",
                                                         "An\u200Bn",
                                                         "An\u200Dn",
                                                         "\u202Enna",
                                                         "An\u200Fn",
                                                         "\u2066Ann\u2069",
                                                         "\uFEFFAnn",
                                                         "Ann\u2028"};

struct Player {
  std::string device;
  int account;
};

// A server on the shipped content, with a clock that the test moves, spoken to as the game speaks to it.
class ServerFixture : public testing::Test {
 protected:
  ServerFixture();
  ~ServerFixture() override;

  void Restart();
  void RestartOnDisk();

  static std::string Form(const std::string& document, const std::string& passPhrase);
  std::string Form(const Player& player, json members) const;
  json Open(const std::string& body) const;

  Response Send(const Player& player, const std::string& endpoint, json members);
  // The whole reply, which must have the status 200.
  json Exchange(const Player& player, const std::string& endpoint, json members);
  // The "Data" of a reply that must pass its check.
  json Ask(const Player& player, const std::string& endpoint, json members = json::object());
  void Write(const Player& player, const std::string& endpoint, const std::string& table, json members);

  json LoginMembers(const std::string& type, const std::string& id) const;
  json SignIn(const std::string& device, const std::string& type, const std::string& id);
  json Snapshot(const Player& guest) { return SignIn(guest.device, "UUID", guest.device); }
  Player NewGuest(const std::string& device, int channel = 1);

  double now = kWednesdayNoon;
  std::vector<std::string> log;
  std::filesystem::path folder;
  GameServer::Options options;
  std::unique_ptr<GameServer> server;
};

}  // namespace tenfold::server
