#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "common/Settings.h"

namespace tenfold::server {

class AccountStore;

struct Response {
  int status = 200;
  std::string body;
};

/// The game server and the content server, without a transport: a request goes in and a response comes out. The same
/// seed, clock and requests give the same responses. It may be called from any thread and serves one call at a time.
///
///   GET  /servers.json   the server list
///   GET  /sheets/NAME    a sheet file
///   POST /NAME.php       a ciphered form
class GameServer {
 public:
  static constexpr size_t kMaxBodyBytes = 8192;

  struct Options {
    std::filesystem::path dataFolder;  // empty: the accounts live in memory only
    std::filesystem::path contentFolder;
    Settings settings;
    std::function<double()> clock;              // seconds since 1970 UTC; empty: the system's clock
    std::optional<int> utcOffset;               // seconds east of UTC, which place midnight; empty: the system's zone
    std::optional<std::uint64_t> seed;          // empty: a fresh one
    std::function<void(std::string_view)> log;  // one line per refused or failed request; empty: standard error
  };

  /// Throws when the content or the database is unusable.
  explicit GameServer(Options options);
  ~GameServer();

  /// `origin` is the scheme and host under which the caller reached us; the server list points back at it.
  Response Handle(std::string_view method, std::string_view path, std::string_view body,
                  std::string_view origin = "http://127.0.0.1");

  /// Works on the accounts directly, in one transaction.
  void Administer(const std::function<void(AccountStore&)>& work);

  /// Changes maintenance, the lowest version and the blocked accounts from the next request on.
  void SetAccess(Settings::Server access);

 private:
  class Core;
  std::unique_ptr<Core> core_;
};

}  // namespace tenfold::server
