#pragma once

#include <memory>
#include <string>
#include <thread>

namespace httplib {
class Server;
}

namespace tenfold::server {

class GameServer;

/// Serves a GameServer over HTTP on threads of its own, from construction to destruction.
class HttpServer {
 public:
  /// Port 0 takes any free one. Throws std::runtime_error when the address cannot be listened on.
  explicit HttpServer(GameServer& game, int port = 0, std::string host = "127.0.0.1");
  ~HttpServer();

  int Port() const { return port_; }
  std::string Url() const;  // "http://127.0.0.1:PORT", without a closing slash
  std::string ServerListUrl() const { return Url() + "/servers.json"; }

 private:
  std::string host_;
  int port_;
  std::unique_ptr<httplib::Server> listener_;
  std::thread thread_;
};

}  // namespace tenfold::server
