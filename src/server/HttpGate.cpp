/*
 * Holds each new connection until a whole request has arrived, and only then hands its socket to
 * the taker. One thread runs Watch, which waits with epoll for connections, bytes, deadlines and
 * the taker's work. Accept books a connection against the shared limits, Look peeks at what it has
 * sent, and Judge decides whether to wait, hand over or refuse. A refused connection lingers
 * briefly after its reply. The held connections and the deadlines have no lock: only the watching
 * thread uses them, and Stop once that thread has ended.
 */
#include "server/HttpGate.h"

#include <fmt/format.h>
#include <netinet/in.h>
#include <sys/epoll.h>
#include <sys/eventfd.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <optional>
#include <stdexcept>

namespace tenfold::server {
namespace {

using Clock = std::chrono::steady_clock;

// Events carry these numbers or a connection's id in the same field, so no connection may be given
// one of them.
constexpr uint64_t kListeningId = 0;
constexpr uint64_t kWakeId = 1;
constexpr uint64_t kTakerId = 2;
// How long a refused client may go on sending after its reply, so that closing with its bytes unread does not reset
// the connection before the reply is read.
constexpr std::chrono::seconds kLingerTime{1};
// How long no connection is accepted after the process ran out of files.
constexpr std::chrono::milliseconds kPauseWithoutFiles{100};

// The bytes of the address without the port, for counting what one address holds.
std::string AddressKey(const sockaddr* address) {
  // The two families give keys of 4 and 16 bytes, which cannot collide. Addresses of other
  // families share the empty key and so one allowance.
  if (address->sa_family == AF_INET) {
    const auto& ip = reinterpret_cast<const sockaddr_in*>(address)->sin_addr;
    return {reinterpret_cast<const char*>(&ip), sizeof ip};
  }
  if (address->sa_family == AF_INET6) {
    const auto& ip = reinterpret_cast<const sockaddr_in6*>(address)->sin6_addr;
    return {reinterpret_cast<const char*>(&ip), sizeof ip};
  }
  return {};
}

std::string_view TrimmedOfSpaces(std::string_view text) {
  const size_t first = text.find_first_not_of(" \t");
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

bool IsTokenLetter(char letter) {
  return (letter >= '0' && letter <= '9') || (letter >= 'A' && letter <= 'Z') || (letter >= 'a' && letter <= 'z') ||
         std::string_view("!#$%&'*+-.^_`|~").find(letter) != std::string_view::npos;
}

// Without the cast, bytes from 0x80 on would be negative where char is signed, and would count as
// control characters.
bool IsControl(char letter) { return (static_cast<unsigned char>(letter) < 0x20 && letter != '\t') || letter == 0x7F; }

// A method, a target and a version, such as "GET /servers.json HTTP/1.1". The library waits on some other lines as if
// the request had not begun, and drops the connection without a word for others.
bool IsRequestLine(std::string_view line) {
  // In "GET /servers.json HTTP/1.1" the spaces are at 3 and 17, which leaves 13 characters of
  // target. A line with a single space has both at the same place and fails, as does one with an
  // empty target. A further space inside falls into the target and is refused there.
  const size_t first = line.find(' '), last = line.rfind(' ');
  if (first == std::string_view::npos || first == 0 || last <= first + 1) return false;
  const std::string_view method = line.substr(0, first), target = line.substr(first + 1, last - first - 1),
                         version = line.substr(last + 1);
  const auto isDigit = [](char letter) { return letter >= '0' && letter <= '9'; };
  return std::ranges::all_of(method, IsTokenLetter) &&
         std::ranges::none_of(target, [](char letter) { return letter == ' ' || IsControl(letter); }) &&
         version.size() == 8 && version.starts_with("HTTP/") && isDigit(version[5]) && version[6] == '.' &&
         isDigit(version[7]);
}

bool IsNamed(std::string_view name, std::string_view lowerCase) {
  // Only `name` is lowered, so the other argument must be in lower case already.
  return std::ranges::equal(name, lowerCase, [](char letter, char lower) {
    return (letter >= 'A' && letter <= 'Z' ? letter + 32 : letter) == lower;
  });
}

}  // namespace

bool AddressShares::Take(const sockaddr* address) {
  const std::scoped_lock lock(mutex_);
  // Looking up creates an entry of 0 for a new address. A refusal has to take it out again, or
  // every address turned away would leave one behind.
  int& own = byAddress_[AddressKey(address)];
  if (own >= perAddress_ || held_ >= total_) {
    if (own == 0) byAddress_.erase(AddressKey(address));
    return false;
  }
  ++own;
  ++held_;
  return true;
}

void AddressShares::Release(const sockaddr* address) {
  const std::scoped_lock lock(mutex_);
  // Must be called once for each Take that succeeded. An entry goes when its count reaches 0, so
  // the map lists only addresses that hold something.
  const auto found = byAddress_.find(AddressKey(address));
  if (found == byAddress_.end()) return;
  if (--found->second == 0) byAddress_.erase(found);
  --held_;
}

HttpGate::HttpGate(int listening, Limits limits, AddressShares& shares, Taker& taker)
    : listening_(listening),
      epoll_(epoll_create1(EPOLL_CLOEXEC)),
      wake_(eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK)),
      limits_(limits),
      shares_(shares),
      taker_(taker) {
  epoll_event wake{.events = EPOLLIN, .data = {.u64 = kWakeId}};
  epoll_event work{.events = EPOLLIN, .data = {.u64 = kTakerId}};
  if (epoll_ < 0 || wake_ < 0 || epoll_ctl(epoll_, EPOLL_CTL_ADD, wake_, &wake) != 0 ||
      epoll_ctl(epoll_, EPOLL_CTL_ADD, taker_.File(), &work) != 0) {
    // The destructor does not run when the constructor throws, so the files are closed here.
    for (const int file : {epoll_, wake_}) {
      if (file >= 0) close(file);
    }
    throw std::runtime_error("cannot watch the listening socket");
  }
  Listen(true);
}

void HttpGate::Open() {
  watcher_ = std::jthread([this](const std::stop_token& stop) { Watch(stop); });
}

HttpGate::~HttpGate() {
  Stop();
  // Only after Stop, since the watching thread uses both. The listening socket is not closed here
  // and stays with the caller.
  for (const int file : {epoll_, wake_}) close(file);
}

void HttpGate::Stop() {
  // Covers a gate that was never opened and a second call, such as the destructor's after an
  // explicit Stop.
  if (!watcher_.joinable()) return;
  watcher_.request_stop();
  const uint64_t one = 1;
  // The stop request alone does not end epoll_wait, which may be waiting without a limit. The
  // event is never read, so it stays ready until the loop has seen the request.
  if (write(wake_, &one, sizeof one) < 0) std::terminate();
  watcher_.join();
  while (!held_.empty()) Close(held_.begin()->first);
}

// Only one of the gates that watch the socket is woken for a connection.
void HttpGate::Listen(bool on) {
  // An exclusive entry can be added but not modified, so pausing takes the socket out and resuming
  // adds it again.
  epoll_event listen{.events = EPOLLIN | EPOLLEXCLUSIVE, .data = {.u64 = kListeningId}};
  epoll_ctl(epoll_, on ? EPOLL_CTL_ADD : EPOLL_CTL_DEL, listening_, &listen);
}

void HttpGate::Watch(const std::stop_token& stop) {
  constexpr int kEventsAtOnce = 64;
  epoll_event events[kEventsAtOnce];
  while (!stop.stop_requested()) {
    std::chrono::milliseconds wait = UntilNextDeadline();
    // A negative wait means no limit, so any patience of the taker replaces it; otherwise the
    // shorter one counts. With a deadline in 500 ms and a patience of 20 ms, the wait is 20 ms.
    if (const auto patience = taker_.Patience(); patience && (wait.count() < 0 || *patience < wait)) wait = *patience;
    // An interrupted wait returns -1, which skips the events but still lets the work and the
    // deadlines below have their turn.
    const int ready = epoll_wait(epoll_, events, kEventsAtOnce, static_cast<int>(wait.count()));
    for (int i = 0; i < ready; ++i) {
      const uint64_t id = events[i].data.u64;
      if (id == kListeningId) {
        Accept();
      } else if (id != kWakeId && id != kTakerId && held_.contains(id)) {
        Look(id, (events[i].events & (EPOLLRDHUP | EPOLLHUP | EPOLLERR)) != 0);
      }
    }
    // Whatever woke the gate, since what it handed over, and the time, are work too.
    taker_.Work();
    const Clock::time_point now = Clock::now();
    if (listeningAgain_ && now >= *listeningAgain_) {
      Listen(true);
      listeningAgain_.reset();
    }
    // Each queue adds one fixed span to the current time, so it is in order of time and only its
    // front needs a look. One queue for both spans would lose that order.
    for (std::deque<Deadline>* deadlines : {&requestDeadlines_, &lingerDeadlines_}) {
      while (!deadlines->empty() && deadlines->front().first <= now) {
        const auto [due, id] = deadlines->front();
        deadlines->pop_front();
        // Closed, handed over or answered since, when the connection's own deadline is no longer this one.
        if (const auto found = held_.find(id); found != held_.end() && found->second.due == due) Close(id);
      }
    }
  }
}

std::chrono::milliseconds HttpGate::UntilNextDeadline() const {
  Clock::time_point next = listeningAgain_.value_or(Clock::time_point::max());
  for (const std::deque<Deadline>* deadlines : {&requestDeadlines_, &lingerDeadlines_}) {
    if (!deadlines->empty()) next = std::min(next, deadlines->front().first);
  }
  // epoll_wait takes -1 as waiting without a limit. A deadline already past gives 0 below, not a
  // negative number.
  if (next == Clock::time_point::max()) return std::chrono::milliseconds(-1);
  // Rounded up, so as not to wake just before it.
  return std::max(std::chrono::milliseconds(0), std::chrono::ceil<std::chrono::milliseconds>(next - Clock::now()));
}

void HttpGate::Accept() {
  // Takes connections until none is left. The listening socket must be non-blocking, or the last
  // accept4 would hold up the whole gate.
  while (true) {
    Held held{};
    held.addressBytes = sizeof held.address;
    held.socket = accept4(listening_, reinterpret_cast<sockaddr*>(&held.address), &held.addressBytes,
                          SOCK_NONBLOCK | SOCK_CLOEXEC);
    if (held.socket < 0) {
      // Without a file for the next, it waits in the queue a while, which would otherwise be reported at once again.
      if (!listeningAgain_ && (errno == EMFILE || errno == ENFILE || errno == ENOBUFS || errno == ENOMEM)) {
        Listen(false);
        listeningAgain_ = Clock::now() + kPauseWithoutFiles;
      }
      return;
    }
    const auto* address = reinterpret_cast<const sockaddr*>(&held.address);
    // Over its share, a connection is closed without a reply. From here on, each way out that
    // drops the connection must also release the share.
    if (!shares_.Take(address)) {
      close(held.socket);
      continue;
    }
    // The kernel reuses the numbers of closed sockets, so connections are known by a counter
    // instead, and an old deadline cannot hit a newer connection.
    const uint64_t id = nextId_++;
    // Edge-triggered, since what has arrived is only looked at and stays there.
    epoll_event event{.events = EPOLLIN | EPOLLRDHUP | EPOLLET, .data = {.u64 = id}};
    if (epoll_ctl(epoll_, EPOLL_CTL_ADD, held.socket, &event) != 0) {
      shares_.Release(address);
      close(held.socket);
      continue;
    }
    // Set once for the whole request and not extended when bytes arrive, so sending slowly gains
    // no time.
    held.due = Clock::now() + limits_.requestTime;
    requestDeadlines_.emplace_back(held.due, id);
    held_.emplace(id, std::move(held));
    Look(id, false);  // what came with the connection
  }
}

void HttpGate::Look(uint64_t id, bool peerDone) {
  Held& held = held_.at(id);
  // After a refusal the rest is read and thrown away, until nothing is there for now. A result of
  // 0 means the client has closed its side, and the connection can go.
  if (held.answered) {
    char discarded[4096];
    ssize_t read = 0;
    while ((read = recv(held.socket, discarded, sizeof discarded, MSG_DONTWAIT)) > 0) {
    }
    if (read == 0 || (errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR)) Close(id);
    return;
  }

  // Room for the largest request that Judge lets through: with 100 bytes of head and 50 of body,
  // that is at most 99 + 50, and the buffer has 151.
  seen_.resize(limits_.headBytes + limits_.bodyBytes + 1);
  // Peeking leaves the bytes in the socket, so the taker can read the request from its start. Each
  // look also sees everything again, and Judge need not remember anything between calls.
  const ssize_t seen = recv(held.socket, seen_.data(), seen_.size(), MSG_PEEK | MSG_DONTWAIT);
  if (seen < 0) {
    if (errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR) Close(id);
    return;
  }
  if (seen == 0) {  // gone before its request was whole
    Close(id);
    return;
  }
  switch (Judge(std::string_view(seen_.data(), static_cast<size_t>(seen)))) {
    case Verdict::Wait:
      if (peerDone) Close(id);  // it will send no more
      return;
    case Verdict::Whole: {
      // Taken out of the watched set before the handover, so that later bytes no longer wake this
      // gate.
      epoll_ctl(epoll_, EPOLL_CTL_DEL, held.socket, nullptr);
      // `held` refers into the map and is gone after the erase, so its contents are moved out
      // first.
      const Held taken = std::move(held);
      held_.erase(id);
      const auto* address = reinterpret_cast<const sockaddr*>(&taken.address);
      // When the taker declines, the share goes back at once; when it accepts, the share stays
      // booked.
      if (!taker_.Take(taken.socket, address, taken.addressBytes)) shares_.Release(address);
      return;
    }
    case Verdict::HeadTooLarge:
      return Refuse(id, 431,
                    fmt::format("A request's head must have fewer than {} bytes and at most {} lines.",
                                limits_.headBytes, limits_.headLines));
    case Verdict::BodyTooLarge:
      return Refuse(id, 413, fmt::format("A request's body may have at most {} bytes.", limits_.bodyBytes));
    case Verdict::Malformed:
      return Refuse(id, 400,
                    "A request's head must be a request line and header lines, without control characters or folded "
                    "lines, and with at most one Content-Length, of digits only.");
  }
}

// Reads line by line from the first byte. After a head with "Content-Length: 5" and three more
// bytes the verdict is Wait; with two more it is Whole.
HttpGate::Verdict HttpGate::Judge(std::string_view bytes) const {
  std::optional<uint64_t> length;
  bool encoded = false;
  int lines = 0;
  for (size_t start = 0;;) {
    const size_t end = bytes.find('\n', start);
    // A head of `headBytes` or more, when it is whole, or already before.
    if (end == std::string_view::npos) return bytes.size() >= limits_.headBytes ? Verdict::HeadTooLarge : Verdict::Wait;
    // The line feed counts too: with a limit of 100, a head of 99 bytes passes and one of 100 does
    // not.
    if (end + 1 >= limits_.headBytes) return Verdict::HeadTooLarge;
    std::string_view line = bytes.substr(start, end - start);
    if (line.ends_with('\r')) line.remove_suffix(1);
    start = end + 1;
    if (line.empty()) {
      // Such lines do not count towards the line limit, but their bytes count towards the head.
      if (lines == 0) continue;  // before the request line, where a client may leave one
      // With Transfer-Encoding, or without a Content-Length, the end of the head is enough, and
      // the body is not measured here.
      if (encoded || !length) return Verdict::Whole;
      if (*length > limits_.bodyBytes) return Verdict::BodyTooLarge;
      return bytes.size() - start >= *length ? Verdict::Whole : Verdict::Wait;
    }
    if (++lines > limits_.headLines) return Verdict::HeadTooLarge;
    if (std::ranges::any_of(line, IsControl)) return Verdict::Malformed;
    if (lines == 1) {
      if (!IsRequestLine(line)) return Verdict::Malformed;
      continue;
    }
    if (line.front() == ' ' || line.front() == '\t') return Verdict::Malformed;
    const size_t colon = line.find(':');
    if (colon == std::string_view::npos) continue;  // for the library to refuse
    // Trimmed, so that a name with a space before the colon is recognized as well.
    const std::string_view name = TrimmedOfSpaces(line.substr(0, colon));
    if (IsNamed(name, "transfer-encoding")) encoded = true;
    if (!IsNamed(name, "content-length")) continue;
    const std::string_view digits = TrimmedOfSpaces(line.substr(colon + 1));
    uint64_t value = 0;
    const auto [stop, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    // A second Content-Length is refused even if it repeats the first. A sign in front fails, and
    // so does "5, 5", where the parsing stops at the comma.
    if (length || digits.empty() || digits.front() < '0' || digits.front() > '9' ||
        stop != digits.data() + digits.size()) {
      return Verdict::Malformed;
    }
    // A number beyond 64 bits is still read to its last digit, so it passes the test above and
    // ends here as too large.
    if (error == std::errc::result_out_of_range) return Verdict::BodyTooLarge;
    length = value;
  }
}

void HttpGate::Refuse(uint64_t id, int status, std::string_view why) {
  Held& held = held_.at(id);
  constexpr auto reason = [](int code) {
    return code == 400 ? "Bad Request" : code == 413 ? "Content Too Large" : "Request Header Fields Too Large";
  };
  const std::string reply = fmt::format(
      "HTTP/1.1 {} {}\r\nConnection: close\r\nContent-Type: text/plain; charset=utf-8\r\n"
      "Content-Length: {}\r\n\r\n{}\n",
      status, reason(status), why.size() + 1, why);
  // MSG_NOSIGNAL keeps a client that has already gone from ending the process with SIGPIPE.
  send(held.socket, reply.data(), reply.size(), MSG_NOSIGNAL | MSG_DONTWAIT);
  // Only the sending side is shut: the client sees the end of the reply, while its remaining bytes
  // can still be read.
  shutdown(held.socket, SHUT_WR);
  held.answered = true;
  held.due = Clock::now() + kLingerTime;
  lingerDeadlines_.emplace_back(held.due, id);
  // The peeked bytes are still in the socket, and an edge-triggered watch does not report them
  // again. This may close the connection, so `held` must not be used afterwards.
  Look(id, false);
}

void HttpGate::Close(uint64_t id) {
  // The id must be a held one. The share is released before the erase, since the address lives in
  // the entry.
  const auto found = held_.find(id);
  close(found->second.socket);  // which takes it out of the watched set too
  shares_.Release(reinterpret_cast<const sockaddr*>(&found->second.address));
  held_.erase(found);
}

}  // namespace tenfold::server
