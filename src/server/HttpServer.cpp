#include "server/HttpServer.h"

#include <fmt/format.h>
#include <microhttpd.h>
#include <netdb.h>

#include <charconv>
#include <memory>
#include <stdexcept>

#include "server/GameServer.h"

namespace tenfold::server {
namespace {

// A request's header lines, and the reading and writing of it, must fit in this; a longer one is refused with 431.
// The game's are a few hundred bytes, and its bodies are copied out as they arrive.
constexpr size_t kConnectionMemoryBytes = 32 * 1024;
// Each thread watches its share of the connections. The game server answers one request at a time, so more threads
// would only wait for it.
constexpr unsigned kThreads = 4;
// A connection that sends nothing for this long is closed; one that trickles is merely kept, at its fixed memory.
constexpr unsigned kIdleSeconds = 10;
// Far more than the players of one server open, and within the 1,024 files that a process may open by default.
constexpr unsigned kMostConnections = 800;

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

  static MHD_Result Serve(HttpServer& server, MHD_Connection* connection, std::string_view method,
                          std::string_view path, std::string_view body) {
    const char* host = Header(connection, MHD_HTTP_HEADER_HOST);
    const std::string origin = host ? fmt::format("http://{}", host) : server.Url();
    const Response response = server.game_.Handle(method, path, body, origin);
    MHD_Response* reply = MHD_create_response_from_buffer(response.body.size(), const_cast<char*>(response.body.data()),
                                                          MHD_RESPMEM_MUST_COPY);
    MHD_add_response_header(reply, MHD_HTTP_HEADER_CONTENT_TYPE,
                            path.ends_with(".json") ? "application/json" : "application/octet-stream");
    const MHD_Result queued = MHD_queue_response(connection, response.status, reply);
    MHD_destroy_response(reply);
    return queued;
  }

  static void Finish(void* /*self*/, MHD_Connection* /*connection*/, void** state, MHD_RequestTerminationCode /*why*/) {
    delete static_cast<std::string*>(*state);
  }
};

HttpServer::HttpServer(GameServer& game, int port, std::string host)
    : game_(game), host_(std::move(host)), port_(port), daemon_(nullptr) {
  const Addresses address = Resolve(host_, port);
  const unsigned flags = MHD_USE_EPOLL_INTERNAL_THREAD | (address->ai_family == AF_INET6 ? MHD_USE_IPv6 : 0);
  daemon_ = MHD_start_daemon(flags, static_cast<uint16_t>(port), nullptr, nullptr, &Calls::Answer, this,
                             MHD_OPTION_SOCK_ADDR, address->ai_addr,                      //
                             MHD_OPTION_THREAD_POOL_SIZE, kThreads,                       //
                             MHD_OPTION_CONNECTION_MEMORY_LIMIT, kConnectionMemoryBytes,  //
                             MHD_OPTION_CONNECTION_TIMEOUT, kIdleSeconds,                 //
                             MHD_OPTION_CONNECTION_LIMIT, kMostConnections,               //
                             MHD_OPTION_NOTIFY_COMPLETED, &Calls::Finish, nullptr, MHD_OPTION_END);
  if (!daemon_) throw std::runtime_error(fmt::format("cannot listen on {} port {}", host_, port));
  port_ = MHD_get_daemon_info(daemon_, MHD_DAEMON_INFO_BIND_PORT)->port;
}

HttpServer::~HttpServer() { MHD_stop_daemon(daemon_); }

std::string HttpServer::Url() const { return fmt::format("http://{}:{}", host_, port_); }

}  // namespace tenfold::server
