#pragma once

#include <sys/socket.h>

#include <chrono>
#include <deque>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

namespace tenfold::server {

/// How many connections each address holds at once, and all of them, counted across the gates of one listening socket
/// and what they handed over.
class AddressShares {
 public:
  AddressShares(int perAddress, int total) : perAddress_(perAddress), total_(total) {}

  /// Counts one more connection of `address`, unless it or all addresses already hold their most.
  bool Take(const sockaddr* address);
  void Release(const sockaddr* address);

 private:
  std::mutex mutex_;
  int perAddress_, total_;
  int held_ = 0;
  std::map<std::string, int> byAddress_;  // by the bytes of the address without the port
};

/// Takes connections of a listening socket and holds each until the kernel has its whole first request, which is only
/// looked at, not read. Then it hands the connection over, or answers it itself with one short reply when the head is
/// too large or its length is not a number, or closes it when the request is not whole in time. Beyond an address's
/// share, or everybody's, a connection is closed as soon as it is accepted. The gate and what it hands over to share a
/// thread, so that no request waits for another thread to wake; several gates may watch one socket.
class HttpGate {
 public:
  struct Limits {
    size_t headBytes;                       // a head of this many bytes or more is refused with 431
    int headLines;                          // and so is one of more lines than this, the request line with them
    size_t bodyBytes;                       // a longer body is refused with 413
    std::chrono::milliseconds requestTime;  // for all of the head and the body
  };

  /// What the connections are handed to, and served by on the gate's thread.
  class Taker {
   public:
    virtual ~Taker() = default;
    /// Becomes the owner of a connection whose request is whole, or whose body it is to refuse. False when it closed
    /// the connection at once; otherwise it releases the connection's share when it closes it.
    virtual bool Take(int socket, const sockaddr* address, socklen_t addressBytes) = 0;
    /// A file that is ready when the taker has work, and the work.
    virtual int File() const = 0;
    virtual void Work() = 0;
    /// How long the taker may wait for its file before it must work anyway, or none.
    virtual std::optional<std::chrono::milliseconds> Patience() const = 0;
  };

  /// `listening` must be bound, listening and not blocking, and outlive the gate. Throws std::runtime_error when it
  /// cannot be watched.
  HttpGate(int listening, Limits limits, AddressShares& shares, Taker& taker);
  ~HttpGate();
  HttpGate(const HttpGate&) = delete;
  HttpGate& operator=(const HttpGate&) = delete;

  /// Starts taking connections.
  void Open();

  /// Takes and hands over no more connections, and closes those it holds. The destructor does so too.
  void Stop();

 private:
  // A connection before it is handed over.
  struct Held {
    int socket;
    sockaddr_storage address;
    socklen_t addressBytes;
    std::chrono::steady_clock::time_point due;
    bool answered = false;  // and lingering until the client has read the reply
  };
  enum class Verdict { Wait, Whole, HeadTooLarge, BodyTooLarge, Malformed };
  // Deadlines in the order they fall, since all of a kind come the same time after their start.
  using Deadline = std::pair<std::chrono::steady_clock::time_point, uint64_t>;

  void Watch(const std::stop_token& stop);
  void Accept();
  void Look(uint64_t id, bool peerDone);
  Verdict Judge(std::string_view bytes) const;
  void Refuse(uint64_t id, int status, std::string_view why);
  void Close(uint64_t id);
  std::chrono::milliseconds UntilNextDeadline() const;
  void Listen(bool on);

  int listening_;
  int epoll_;
  int wake_;
  Limits limits_;
  AddressShares& shares_;
  Taker& taker_;
  std::string seen_;  // what the last connection looked at had sent so far
  std::map<uint64_t, Held> held_;
  uint64_t nextId_ = 3;  // 0 is the listening socket's, 1 the wake-up's, 2 the taker's
  std::deque<Deadline> requestDeadlines_, lingerDeadlines_;
  std::optional<std::chrono::steady_clock::time_point> listeningAgain_;
  std::jthread watcher_;
};

}  // namespace tenfold::server
