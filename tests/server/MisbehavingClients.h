#pragma once

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace tenfold::server {

// The address of the machine itself that the crowds come from; the players' come from others of 127.0.0.0/8.
inline constexpr const char* kCrowdAddress = "127.0.0.1";

inline sockaddr_in Loopback(int port, const char* ip = kCrowdAddress) {
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_port = htons(static_cast<uint16_t>(port));
  inet_pton(AF_INET, ip, &address.sin_addr);
  return address;
}

/// A connection from the loopback address `from` to the server's port on 127.0.0.1.
inline int ConnectToLoopback(int port, const char* from = kCrowdAddress) {
  const sockaddr_in source = Loopback(0, from);
  const sockaddr_in address = Loopback(port);
  const int socket = ::socket(AF_INET, SOCK_STREAM, 0);
  if (socket < 0 || bind(socket, reinterpret_cast<const sockaddr*>(&source), sizeof source) != 0 ||
      connect(socket, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
    if (socket >= 0) close(socket);
    throw std::runtime_error("cannot connect to the server");
  }
  return socket;
}

/// Lets this process open at least `files` files, as far as its hard limit allows.
inline void AllowOpenFiles(rlim_t files) {
  rlimit limit{};
  getrlimit(RLIMIT_NOFILE, &limit);
  if (limit.rlim_cur >= files) return;
  limit.rlim_cur = std::min(files, limit.rlim_max);
  setrlimit(RLIMIT_NOFILE, &limit);
}

/// Sends `request` from the loopback address `from` and reads until the server closes the connection, for at most
/// `patience`. The reply's bytes, or none when it came too late or the connection was refused.
inline std::optional<std::string> SendAndRead(int port, std::string_view request, const char* from,
                                              std::chrono::milliseconds patience = std::chrono::seconds(10)) {
  const int socket = ConnectToLoopback(port, from);
  const auto deadline = std::chrono::steady_clock::now() + patience;
  send(socket, request.data(), request.size(), MSG_NOSIGNAL);
  std::string reply;
  char bytes[4096];
  while (true) {
    const auto left =
        std::chrono::duration_cast<std::chrono::microseconds>(deadline - std::chrono::steady_clock::now());
    if (left.count() <= 0) break;
    const timeval wait{.tv_sec = left.count() / 1000000, .tv_usec = left.count() % 1000000};
    setsockopt(socket, SOL_SOCKET, SO_RCVTIMEO, &wait, sizeof wait);
    const ssize_t received = recv(socket, bytes, sizeof bytes, 0);
    if (received == 0) {
      close(socket);
      return reply;
    }
    if (received < 0) break;
    reply.append(bytes, static_cast<size_t>(received));
  }
  close(socket);
  return std::nullopt;
}

/// The status of a reply, or 0.
inline int StatusOf(std::string_view reply) {
  int status = 0;
  return std::sscanf(std::string(reply.substr(0, 32)).c_str(), "HTTP/1.%*d %d", &status) == 1 ? status : 0;
}

/// Sends a request whose header lines add up to `bytes`, and stops early when the server answers. Returns the status of
/// the answer, or 0 without one.
inline int FloodHeaders(int port, size_t bytes, const char* from = kCrowdAddress) {
  constexpr size_t kLineBytes = 1024;
  constexpr int kLinesPerSend = 64;
  constexpr timeval kLongestWait{.tv_sec = 10, .tv_usec = 0};
  const int socket = ConnectToLoopback(port, from);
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
  return received > 0 ? StatusOf(reply) : 0;
}

/// Connections from 127.0.0.1 to a loopback port that behave as a stuck or scanning client would: some begin a request
/// and then send one more header byte a second, the others, which connect after them, send nothing. All are closed
/// when this is destroyed.
class StalledClients {
 public:
  StalledClients(int port, int idle, int slow) {
    AllowOpenFiles(static_cast<rlim_t>(2 * (idle + slow) + 256));
    for (int i = 0; i < slow; ++i) slow_.push_back(ConnectToLoopback(port));
    for (int i = 0; i < idle; ++i) idle_.push_back(ConnectToLoopback(port));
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

  /// How many of the connections the server still holds open.
  int Held() const {
    int held = 0;
    for (const auto* sockets : {&idle_, &slow_}) {
      for (const int socket : *sockets) {
        char peeked = 0;
        held += recv(socket, &peeked, 1, MSG_PEEK | MSG_DONTWAIT) < 0 && errno == EAGAIN ? 1 : 0;
      }
    }
    return held;
  }

 private:
  // A server that has given up on a connection is no fault here, so failures are ignored.
  static void Send(int socket, std::string_view bytes) { send(socket, bytes.data(), bytes.size(), MSG_NOSIGNAL); }

  std::vector<int> idle_;
  std::vector<int> slow_;
  std::jthread dripper_;
};

}  // namespace tenfold::server
