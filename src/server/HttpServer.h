#pragma once

#include <string>

struct MHD_Daemon;

namespace tenfold::server {

class GameServer;

/// Serves a GameServer over HTTP on threads of its own, from construction to destruction. A few threads watch all
/// connections at once and each connection has a small fixed share of memory, so a client that stalls, trickles or
/// floods its request delays nobody else.
class HttpServer {
 public:
  /// Port 0 takes any free one. Throws std::runtime_error when the address cannot be listened on.
  explicit HttpServer(GameServer& game, int port = 0, std::string host = "127.0.0.1");
  ~HttpServer();
  HttpServer(const HttpServer&) = delete;
  HttpServer& operator=(const HttpServer&) = delete;

  int Port() const { return port_; }
  std::string Url() const;  // "http://127.0.0.1:PORT", without a closing slash
  std::string ServerListUrl() const { return Url() + "/servers.json"; }

 private:
  struct Calls;  // what the library calls back

  GameServer& game_;
  std::string host_;
  int port_;
  MHD_Daemon* daemon_;
};

}  // namespace tenfold::server
