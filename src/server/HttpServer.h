#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "server/HttpGate.h"

namespace tenfold::server {

class GameServer;

/// Serves a GameServer over HTTP on threads of its own, from construction to destruction. A few threads watch all
/// connections at once, each connection has a small fixed share of memory and a few seconds to deliver its request, and
/// one address holds only a few of them, so a client that stalls, trickles, floods or crowds delays nobody else.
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
  class Daemon;  // the library, which a gate hands the connections to

  void Stop();

  GameServer& game_;
  std::string host_;
  int port_;
  int listening_ = -1;
  AddressShares shares_;
  // A gate is destroyed before the daemon that it hands over to.
  std::vector<std::pair<std::unique_ptr<Daemon>, std::unique_ptr<HttpGate>>> threads_;
};

}  // namespace tenfold::server
