#include "server/HttpServer.h"

#include <fmt/format.h>
#include <httplib.h>

#include "server/GameServer.h"

namespace tenfold::server {
namespace {

// The library's default shares the port, so a second server would silently take half of the first one's requests.
void ReuseAddressOnly(socket_t socket) {
  const int yes = 1;
  setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
}

// The library limits only a body whose length is declared, and would read a streamed or compressed one without end.
bool HasBoundedBody(const httplib::Request& request) {
  return request.has_header("Content-Length") && !request.has_header("Transfer-Encoding") &&
         !request.has_header("Content-Encoding") && !request.is_multipart_form_data() &&
         request.get_header_value<uint64_t>("Content-Length") <= GameServer::kMaxBodyBytes;
}

// The library builds a copy of the reply for each range asked for, and one header can ask for thousands. It offers no
// switch for that, but the request that it lends out as const is its own mutable one.
void IgnoreRanges(const httplib::Request& request) { const_cast<httplib::Request&>(request).ranges.clear(); }

}  // namespace

HttpServer::HttpServer(GameServer& game, int port, std::string host)
    : _Host(std::move(host)), _Port(port), _Listener(std::make_unique<httplib::Server>()) {
  const auto serve = [&game, this](const httplib::Request& request, std::string_view body, httplib::Response& reply) {
    const std::string origin = request.has_header("Host") ? "http://" + request.get_header_value("Host") : Url();
    const Response response = game.Handle(request.method, request.path, body, origin);
    reply.status = response.status;
    reply.set_content(response.body, request.path.ends_with(".json") ? "application/json" : "application/octet-stream");
  };
  // Everything but a well-formed post is answered before its body is read, a post as if it were too large.
  _Listener->set_pre_routing_handler([serve](const httplib::Request& request, httplib::Response& reply) {
    IgnoreRanges(request);
    const bool post = request.method == "POST";
    if (post && HasBoundedBody(request)) return httplib::Server::HandlerResponse::Unhandled;
    serve(request, std::string(post ? GameServer::kMaxBodyBytes + 1 : 0, ' '), reply);
    return httplib::Server::HandlerResponse::Handled;
  });
  _Listener->Post(".*", [serve](const auto& request, auto& reply) { serve(request, request.body, reply); });
  _Listener->set_socket_options(ReuseAddressOnly);
  _Listener->set_tcp_nodelay(true);
  // An idle kept connection would hold a worker, and delay stopping by seconds.
  _Listener->set_keep_alive_max_count(1);

  if (port == 0) _Port = _Listener->bind_to_any_port(_Host);
  if (port == 0 ? _Port < 0 : !_Listener->bind_to_port(_Host, port)) {
    throw std::runtime_error(fmt::format("cannot listen on {} port {}", _Host, port));
  }
  _Thread = std::thread([this] { _Listener->listen_after_bind(); });
  while (!_Listener->is_running()) std::this_thread::yield();  // until then, stopping it would have no effect
}

HttpServer::~HttpServer() {
  _Listener->stop();
  _Thread.join();
}

std::string HttpServer::Url() const { return fmt::format("http://{}:{}", _Host, _Port); }

}  // namespace tenfold::server
