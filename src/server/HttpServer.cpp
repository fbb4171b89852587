#include "server/HttpServer.h"

#include <fmt/format.h>
#include <microhttpd.h>
#include <netdb.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <charconv>
#include <memory>
#include <stdexcept>
#include <tuple>

#include "server/GameServer.h"
#include "server/HttpGate.h"

namespace tenfold::server {
namespace {

// A request's head must be shorter than this, and have at most so many lines; a longer one is refused with 431. The
// game's have a few hundred bytes in fewer than ten lines.
constexpr size_t kHeadBytes = 16 * 1024;
constexpr int kHeadLines = 100;
// Which leaves room for the longest head, its lines as the library keeps them, the body and the reply. The library
// maps a larger share of its own for each connection, which costs every thread of the process a pause.
constexpr size_t kConnectionMemoryBytes = 32 * 1024;
// A request's head and body must have arrived this long after its connection opened, however steadily it trickles.
// The game's take milliseconds, and even 24 KB would pass over a slow mobile link in time.
constexpr std::chrono::seconds kRequestTime{5};
// Each thread watches its share of the connections, accepting, answering and sending. The game server answers one
// request at a time, so more threads would only wait for it.
constexpr int kThreads = 4;
// Once handed over, a connection on which nothing moves for this long, such as one whose client does not read its
// reply, is closed.
constexpr unsigned kIdleSeconds = 10;
// Far more than the players of one server open, and within the 1,024 files that a process may open by default.
constexpr int kMostConnections = 800;
// What one address may hold at once. A game holds one or two, so a household or a classroom behind one router stays
// far below it, while a crowd from one address takes a twenty-fifth of the server at most.
constexpr int kMostConnectionsPerAddress = 32;

const char* Header(MHD_Connection* connection, const char* name) {
  return MHD_lookup_connection_value(connection, MHD_HEADER_KIND, name);
}

// A streamed or compressed body would have to be read before its size is known.
bool HasBoundedBody(MHD_Connection* connection) {
  const char* length = Header(connection, MHD_HTTP_HEADER_CONTENT_LENGTH);
  if (!length) return false;
  const std::string_view digits(length);
  uint64_t bytes = 0;
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), bytes);
  return error == std::errc() && end == digits.data() + digits.size() &&
         !Header(connection, MHD_HTTP_HEADER_TRANSFER_ENCODING) &&
         !Header(connection, MHD_HTTP_HEADER_CONTENT_ENCODING) && bytes <= GameServer::kMaxBodyBytes;
}

using Addresses = std::unique_ptr<addrinfo, decltype(&freeaddrinfo)>;

// A name or a numeric address of either family, as the command line may give it.
Addresses Resolve(const std::string& host, int port) {
  const addrinfo hints{.ai_flags = AI_PASSIVE, .ai_family = AF_UNSPEC, .ai_socktype = SOCK_STREAM};
  addrinfo* found = nullptr;
  if (getaddrinfo(host.c_str(), std::to_string(port).c_str(), &hints, &found) != 0 || !found) {
    throw std::runtime_error(fmt::format("cannot find the address {}", host));
  }
  return {found, freeaddrinfo};
}

// A socket listening on `address`, and its port.
std::pair<int, int> Listen(const addrinfo& address) {
  const int listening = socket(address.ai_family, address.ai_socktype | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
  constexpr int kOn = 1;
  constexpr int kQueued = 128;
  sockaddr_storage bound{};
  socklen_t boundBytes = sizeof bound;
  if (listening < 0 || setsockopt(listening, SOL_SOCKET, SO_REUSEADDR, &kOn, sizeof kOn) != 0 ||
      (address.ai_family == AF_INET6 && setsockopt(listening, IPPROTO_IPV6, IPV6_V6ONLY, &kOn, sizeof kOn) != 0) ||
      bind(listening, address.ai_addr, address.ai_addrlen) != 0 || listen(listening, kQueued) != 0 ||
      getsockname(listening, reinterpret_cast<sockaddr*>(&bound), &boundBytes) != 0) {
    if (listening >= 0) close(listening);
    return {-1, 0};
  }
  const in_port_t port = bound.ss_family == AF_INET6 ? reinterpret_cast<const sockaddr_in6&>(bound).sin6_port
                                                     : reinterpret_cast<const sockaddr_in&>(bound).sin_port;
  return {listening, ntohs(port)};
}

}  // namespace

struct HttpServer::Calls {
  static MHD_Result Answer(void* self, MHD_Connection* connection, const char* path, const char* method,
                           const char* /*version*/, const char* upload, size_t* uploadBytes, void** state) {
    auto& server = *static_cast<HttpServer*>(self);
    auto* body = static_cast<std::string*>(*state);
    if (!body) {
      // Everything but a well-formed post is answered before its body is read, a post as if it were too large.
      const bool post = std::string_view(method) == MHD_HTTP_METHOD_POST;
      if (post && HasBoundedBody(connection)) {
        *state = new std::string;  // deleted by Finish
        return MHD_YES;
      }
      return Serve(server, connection, method, path, std::string(post ? GameServer::kMaxBodyBytes + 1 : 0, ' '));
    }
    if (*uploadBytes > 0) {  // never past the length checked above, which the library holds the client to
      body->append(upload, *uploadBytes);
      *uploadBytes = 0;
      return MHD_YES;
    }
    return Serve(server, connection, method, path, *body);
  }

  // Each connection has one request, so that every request passes the gate.
  static MHD_Result Serve(HttpServer& server, MHD_Connection* connection, std::string_view method,
                          std::string_view path, std::string_view body) {
    const char* host = Header(connection, MHD_HTTP_HEADER_HOST);
    const std::string origin = host ? fmt::format("http://{}", host) : server.Url();
    const Response response = server.game_.Handle(method, path, body, origin);
    MHD_Response* reply = MHD_create_response_from_buffer(response.body.size(), const_cast<char*>(response.body.data()),
                                                          MHD_RESPMEM_MUST_COPY);
    MHD_add_response_header(reply, MHD_HTTP_HEADER_CONTENT_TYPE,
                            path.ends_with(".json") ? "application/json" : "application/octet-stream");
    MHD_add_response_header(reply, MHD_HTTP_HEADER_CONNECTION, "close");
    const MHD_Result queued = MHD_queue_response(connection, response.status, reply);
    MHD_destroy_response(reply);
    return queued;
  }

  static void Finish(void* /*self*/, MHD_Connection* /*connection*/, void** state, MHD_RequestTerminationCode /*why*/) {
    delete static_cast<std::string*>(*state);
  }

  static void Closed(void* self, MHD_Connection* connection, void** /*socketState*/,
                     MHD_ConnectionNotificationCode what) {
    if (what != MHD_CONNECTION_NOTIFY_CLOSED) return;
    const MHD_ConnectionInfo* client = MHD_get_connection_info(connection, MHD_CONNECTION_INFO_CLIENT_ADDRESS);
    if (client) static_cast<HttpServer*>(self)->shares_.Release(client->client_addr);
  }
};

// Run by a gate's thread. The gate hands over only requests that have arrived whole.
class HttpServer::Daemon : public HttpGate::Taker {
 public:
  explicit Daemon(HttpServer& server)
      : daemon_(MHD_start_daemon(MHD_USE_EPOLL | MHD_USE_NO_LISTEN_SOCKET, 0, nullptr, nullptr, &Calls::Answer,
                                 &server,                                                               //
                                 MHD_OPTION_CONNECTION_MEMORY_LIMIT, kConnectionMemoryBytes,            //
                                 MHD_OPTION_CONNECTION_TIMEOUT, kIdleSeconds,                           //
                                 MHD_OPTION_CONNECTION_LIMIT, static_cast<unsigned>(kMostConnections),  //
                                 MHD_OPTION_NOTIFY_CONNECTION, &Calls::Closed, &server,                 //
                                 MHD_OPTION_NOTIFY_COMPLETED, &Calls::Finish, nullptr, MHD_OPTION_END)) {
    const MHD_DaemonInfo* epoll = daemon_ ? MHD_get_daemon_info(daemon_, MHD_DAEMON_INFO_EPOLL_FD) : nullptr;
    if (!epoll) {
      if (daemon_) MHD_stop_daemon(daemon_);
      throw std::runtime_error("cannot start the HTTP library");
    }
    file_ = epoll->epoll_fd;
  }
  ~Daemon() override { MHD_stop_daemon(daemon_); }
  Daemon(const Daemon&) = delete;
  Daemon& operator=(const Daemon&) = delete;

  // The library closes the socket in any case, and reports the closing only of one that it took.
  bool Take(int socket, const sockaddr* address, socklen_t addressBytes) override {
    return MHD_add_connection(daemon_, socket, address, addressBytes) == MHD_YES;
  }
  int File() const override { return file_; }
  void Work() override { MHD_run(daemon_); }
  std::optional<std::chrono::milliseconds> Patience() const override {
    MHD_UNSIGNED_LONG_LONG milliseconds = 0;
    if (MHD_get_timeout(daemon_, &milliseconds) != MHD_YES) return std::nullopt;
    return std::chrono::milliseconds(std::min<MHD_UNSIGNED_LONG_LONG>(milliseconds, INT32_MAX));
  }

 private:
  MHD_Daemon* daemon_;
  int file_ = -1;
};

HttpServer::HttpServer(GameServer& game, int port, std::string host)
    : game_(game), host_(std::move(host)), port_(port), shares_(kMostConnectionsPerAddress, kMostConnections) {
  const Addresses address = Resolve(host_, port);
  std::tie(listening_, port_) = Listen(*address);
  if (listening_ < 0) throw std::runtime_error(fmt::format("cannot listen on {} port {}", host_, port));
  constexpr HttpGate::Limits kLimits{.headBytes = kHeadBytes,
                                     .headLines = kHeadLines,
                                     .bodyBytes = GameServer::kMaxBodyBytes,
                                     .requestTime = kRequestTime};
  try {
    for (int thread = 0; thread < kThreads; ++thread) {
      auto& [daemon, gate] = threads_.emplace_back();
      daemon = std::make_unique<Daemon>(*this);
      gate = std::make_unique<HttpGate>(listening_, kLimits, shares_, *daemon);
    }
  } catch (...) {
    Stop();
    throw;
  }
  for (const auto& [daemon, gate] : threads_) gate->Open();
}

HttpServer::~HttpServer() { Stop(); }

// The gates' threads end first, then the library closes what it holds, reporting each closing.
void HttpServer::Stop() {
  for (const auto& [daemon, gate] : threads_) {
    if (gate) gate->Stop();
  }
  threads_.clear();
  close(listening_);
}

std::string HttpServer::Url() const { return fmt::format("http://{}:{}", host_, port_); }

}  // namespace tenfold::server
