#pragma once

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <stdexcept>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace tenfold::server {

inline sockaddr_in Loopback(int port) {
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_port = htons(static_cast<uint16_t>(port));
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  return address;
}

inline int ConnectToLoopback(int port) {
  const sockaddr_in address = Loopback(port);
  const int socket = ::socket(AF_INET, SOCK_STREAM, 0);
  if (socket < 0 || connect(socket, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
    if (socket >= 0) close(socket);
    throw std::runtime_error("cannot connect to the server");
  }
  return socket;
}

/// Sends a request whose header lines add up to `bytes`, and stops early when the server answers. Returns the status of
/// the answer, or 0 without one.
inline int FloodHeaders(int port, size_t bytes) {
  constexpr size_t kLineBytes = 1024;
  constexpr int kLinesPerSend = 64;
  constexpr timeval kLongestWait{.tv_sec = 10, .tv_usec = 0};
  const int socket = ConnectToLoopback(port);
  for (const int option : {SO_RCVTIMEO, SO_SNDTIMEO})
    setsockopt(socket, SOL_SOCKET, option, &kLongestWait, sizeof kLongestWait);
  const std::string start = "GET /servers.json HTTP/1.1\r\nHost: 127.0.0.1\r\n";
  send(socket, start.data(), start.size(), MSG_NOSIGNAL);

  std::string lines;
  const std::string name = "X-Flood: ", end = "\r\n";
  for (int i = 0; i < kLinesPerSend; ++i) lines += name + std::string(kLineBytes - name.size() - end.size(), 'a') + end;
  char peeked = 0;
  for (size_t sent = 0; sent < bytes; sent += lines.size()) {
    if (recv(socket, &peeked, 1, MSG_PEEK | MSG_DONTWAIT) > 0) break;
    if (send(socket, lines.data(), lines.size(), MSG_NOSIGNAL) < 0) break;
  }
  send(socket, "\r\n", 2, MSG_NOSIGNAL);

  char reply[64] = {};
  const ssize_t received = recv(socket, reply, sizeof reply - 1, 0);
  close(socket);
  int status = 0;
  return received > 0 && std::sscanf(reply, "HTTP/1.%*d %d", &status) == 1 ? status : 0;
}

/// Connections to a loopback port that behave as a stuck or scanning client would: some send nothing, the others begin
/// a request and then send one more header byte a second. All are closed when this is destroyed.
class StalledClients {
 public:
  StalledClients(int port, int idle, int slow) {
    for (int i = 0; i < idle; ++i) idle_.push_back(ConnectToLoopback(port));
    for (int i = 0; i < slow; ++i) slow_.push_back(ConnectToLoopback(port));
    constexpr std::string_view kRequestStart = "GET /servers.json HTTP/1.1\r\nHost: 127.0.0.1\r\nX-Slow: ";
    for (const int socket : slow_) Send(socket, kRequestStart);
    dripper_ = std::jthread([this](std::stop_token stop) {
      while (!stop.stop_requested()) {
        for (const int socket : slow_) Send(socket, "a");
        for (int tenth = 0; tenth < 10 && !stop.stop_requested(); ++tenth) {
          std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }
      }
    });
  }
  ~StalledClients() {
    dripper_.request_stop();
    dripper_.join();
    for (const auto* sockets : {&idle_, &slow_}) {
      for (const int socket : *sockets) close(socket);
    }
  }
  StalledClients(const StalledClients&) = delete;
  StalledClients& operator=(const StalledClients&) = delete;

 private:
  // A server that has given up on a connection is no fault here, so failures are ignored.
  static void Send(int socket, std::string_view bytes) { send(socket, bytes.data(), bytes.size(), MSG_NOSIGNAL); }

  std::vector<int> idle_;
  std::vector<int> slow_;
  std::jthread dripper_;
};

}  // namespace tenfold::server
