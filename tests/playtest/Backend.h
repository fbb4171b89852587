#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "host/platform/Http.h"
#include "host/runtime/Clock.h"
#include "server/AccountStore.h"
#include "server/GameServer.h"

namespace tenfold {

/// The world outside a playtest's game: the real server with its accounts in memory, and the clock they both read.
/// Sessions that share one meet on the same server.
class Backend {
 public:
  static constexpr double kFirstMorning = 1'804'064'400;  // Wednesday, 3 March 2027, 09:00 UTC.

  /// Given a folder, the server keeps its accounts there instead.
  explicit Backend(std::uint64_t seed = 1, const std::filesystem::path& folder = {});

  ManualClock clock{kFirstMorning};
  Settings settings;
  server::GameServer server;
};

/// Hands requests straight to a backend's server, and can make that slow or make it fail.
class DirectHttp final : public HttpClient {
 public:
  static constexpr const char* kServerListUrl = "http://127.0.0.1/servers.json";
  enum class Line { Up, Refusing, Silent };

  explicit DirectHttp(Backend& backend) : backend_(backend) {}

  std::unique_ptr<HttpRequest> Get(const std::string& url) override;
  std::unique_ptr<HttpRequest> Post(const std::string& url, const HttpForm& form) override;

  Line line = Line::Up;
  double latency = 0;  // Seconds until a reply arrives.

 private:
  std::unique_ptr<HttpRequest> Exchange(std::string_view method, const std::string& url, const std::string& body);

  Backend& backend_;
};

}  // namespace tenfold
