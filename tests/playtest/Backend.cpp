/*
 * Joins the game's HTTP interface to a game server in the same process, with no socket between
 * them. Get and Post meet in Exchange, which lets the server answer at once and wraps the answer
 * in a DelayedReply. Poll holds that back until the backend's clock reaches the arrival time, so
 * latency passes in the game's time and not in real time.
 */
#include "playtest/Backend.h"

#include "host/platform/Files.h"
#include "host/platform/Log.h"

namespace tenfold {
namespace {

class DelayedReply final : public HttpRequest {
 public:
  DelayedReply(HttpReply reply, const WallClock& clock, double latency)
      : reply_(std::move(reply)), clock_(clock), arrival_(clock.Now() + latency) {}

  // A null pointer means not yet. The reply belongs to the request, so the pointer is good only
  // while the request lives.
  const HttpReply* Poll() override { return clock_.Now() >= arrival_ ? &reply_ : nullptr; }

 private:
  HttpReply reply_;
  const WallClock& clock_;
  double arrival_;
};

std::string UrlEncoded(std::string_view text) {
  std::string encoded;
  // The bytes are taken as unsigned because isalnum must not be given negative values, which the
  // bytes of UTF-8 text could otherwise be. A space becomes %20.
  for (const unsigned char letter : text) {
    encoded += std::isalnum(letter) ? std::string(1, static_cast<char>(letter)) : fmt::format("%{:02X}", letter);
  }
  return encoded;
}

}  // namespace

// The clock function captures this, so the backend must stay at its address while the server
// lives.
Backend::Backend(std::uint64_t seed, const std::filesystem::path& folder)
    : settings(Settings::Load(ExecutableFolder() / "config/settings.json")),
      server({.dataFolder = folder,
              .contentFolder = ExecutableFolder() / "content",
              .settings = settings,
              .clock = [this] { return clock.Now(); },
              .utcOffset = 0,
              .seed = seed,
              .log = [](std::string_view line) { LogError("server: {}", line); }}) {}

std::unique_ptr<HttpRequest> DirectHttp::Get(const std::string& url) {
  constexpr std::string_view kFileScheme = "file://";
  if (!url.starts_with(kFileScheme)) return Exchange("GET", url, "");
  const std::optional<std::string> text = ReadFile(url.substr(kFileScheme.size()));
  return std::make_unique<FinishedHttpRequest>(HttpReply{text.value_or(""), text ? "" : "no such file"});
}

std::unique_ptr<HttpRequest> DirectHttp::Post(const std::string& url, const HttpForm& form) {
  std::string body;
  for (const auto& [name, value] : form) body += (body.empty() ? "" : "&") + name + "=" + UrlEncoded(value);
  return Exchange("POST", url, body);
}

std::unique_ptr<HttpRequest> DirectHttp::Exchange(std::string_view method, const std::string& url,
                                                  const std::string& body) {
  if (line == Line::Refusing) return std::make_unique<FinishedHttpRequest>(HttpReply{.error = "connection refused"});
  // An arrival at infinity is never reached, so the request stays pending. As with a refusal, the
  // server does not see it.
  if (line == Line::Silent) return std::make_unique<DelayedReply>(HttpReply{}, backend_.clock, INFINITY);

  server::Response response = backend_.server.Handle(method, url.substr(url.find('/', url.find("//") + 2)), body);
  HttpReply reply{std::move(response.body), response.status < 400 ? "" : fmt::format("status {}", response.status)};
  return std::make_unique<DelayedReply>(std::move(reply), backend_.clock, latency);
}

}  // namespace tenfold
