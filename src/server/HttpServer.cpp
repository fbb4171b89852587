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
    : host_(std::move(host)), port_(port), listener_(std::make_unique<httplib::Server>()) {
  const auto serve = [&game, this](const httplib::Request& request, std::string_view body, httplib::Response& reply) {
    const std::string origin = request.has_header("Host") ? "http://" + request.get_header_value("Host") : Url();
    const Response response = game.Handle(request.method, request.path, body, origin);
    reply.status = response.status;
    reply.set_content(response.body, request.path.ends_with(".json") ? "application/json" : "application/octet-stream");
  };
  // Everything but a well-formed post is answered before its body is read, a post as if it were too large.
  listener_->set_pre_routing_handler([serve](const httplib::Request& request, httplib::Response& reply) {
    IgnoreRanges(request);
    const bool post = request.method == "POST";
    if (post && HasBoundedBody(request)) return httplib::Server::HandlerResponse::Unhandled;
    serve(request, std::string(post ? GameServer::kMaxBodyBytes + 1 : 0, ' '), reply);
    return httplib::Server::HandlerResponse::Handled;
  });
  listener_->Post(".*", [serve](const auto& request, auto& reply) { serve(request, request.body, reply); });
  listener_->set_socket_options(ReuseAddressOnly);
  listener_->set_tcp_nodelay(true);
  // An idle kept connection would hold a worker, and delay stopping by seconds.
  listener_->set_keep_alive_max_count(1);

  if (port == 0) port_ = listener_->bind_to_any_port(host_);
  if (port == 0 ? port_ < 0 : !listener_->bind_to_port(host_, port)) {
    throw std::runtime_error(fmt::format("cannot listen on {} port {}", host_, port));
  }
  thread_ = std::thread([this] { listener_->listen_after_bind(); });
  while (!listener_->is_running()) std::this_thread::yield();  // until then, stopping it would have no effect
}

HttpServer::~HttpServer() {
  listener_->stop();
  thread_.join();
}

std::string HttpServer::Url() const { return fmt::format("http://{}:{}", host_, port_); }

}  // namespace tenfold::server
