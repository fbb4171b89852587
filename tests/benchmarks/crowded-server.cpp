// The HTTP server, listening on every address, among clients that misbehave, on loopback:
// - Beside: a player's request from 127.0.0.2 while 800 connections from 127.0.0.1 send a header byte a second, and
//   again after they closed. "answered" is how many of the requests had a reply within the client's 5 s; the
//   latencies are of those, "held" is how many of the crowd's connections the server kept open.
// - HeaderFlood: what one request of 64 MB of header lines adds to the memory of the process, and the status it gets.
// - Throughput: requests a second from 8 clients, each waiting for its reply before it sends the next.
#include <benchmark/benchmark.h>
#include <fmt/format.h>
#include <httplib.h>

#include <algorithm>
#include <cctype>
#include <fstream>

#include "common/CryptUtil.h"
#include "server/GameServer.h"
#include "server/HttpServer.h"
#include "server/MisbehavingClients.h"

namespace tenfold::server {
namespace {

constexpr int kSlowConnections = 800;
constexpr int kRequestsBeside = 50;
constexpr size_t kFloodBytes = size_t{64} << 20;
constexpr int kClients = 8;
constexpr int kRequestsPerClient = 2000;
constexpr std::chrono::seconds kClientPatience{5};

class Served {
 public:
  Served()
      : programFolder_(std::filesystem::canonical("/proc/self/exe").parent_path()),
        settings_(Settings::Load(programFolder_ / "config/settings.json")),
        game_({.contentFolder = programFolder_ / "content", .settings = settings_}),
        http_(game_, 0, "0.0.0.0") {}

  int Port() const { return http_.Port(); }

  // The clock request, which every game sends at its start. Seconds taken, or none without a good reply.
  std::optional<double> AskTime(httplib::Client& client) const {
    const std::string request =
        CryptUtil::AESEncryptString(R"({"Server":0,"UUID":"phone","IDX":-1})", settings_.serverKey);
    const auto start = std::chrono::steady_clock::now();
    const auto reply = client.Post("/Time.php", httplib::Params{{"Data", request}});
    if (!reply || reply->status != 200) return std::nullopt;
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  }

  // The same from another address, by hand since the client library cannot choose its own.
  std::optional<double> AskTimeFrom(const char* from) const {
    std::string form = "Data=";
    for (const char letter :
         CryptUtil::AESEncryptString(R"({"Server":0,"UUID":"phone","IDX":-1})", settings_.serverKey))
      form +=
          std::isalnum(static_cast<unsigned char>(letter)) ? std::string(1, letter) : fmt::format("%{:02X}", letter);
    const std::string request = fmt::format(
        "POST /Time.php HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Type: application/x-www-form-urlencoded\r\n"
        "Content-Length: {}\r\n\r\n{}",
        form.size(), form);
    const auto start = std::chrono::steady_clock::now();
    const auto reply = SendAndRead(Port(), request, from, kClientPatience);
    if (!reply || StatusOf(*reply) != 200) return std::nullopt;
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  }

  httplib::Client Client() const {
    httplib::Client client("127.0.0.1", Port());
    client.set_tcp_nodelay(true);
    client.set_connection_timeout(kClientPatience);
    client.set_read_timeout(kClientPatience);
    return client;
  }

 private:
  std::filesystem::path programFolder_;
  Settings settings_;
  GameServer game_;
  HttpServer http_;
};

double ResidentMegabytes() {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);) {
    if (line.starts_with("VmRSS:")) return std::stod(line.substr(6)) / 1024;
  }
  return 0;
}

// Median and slowest, in milliseconds, and how many had a reply.
void Report(benchmark::State& state, const std::string& when, std::vector<double> latencies) {
  std::ranges::sort(latencies);
  state.counters[when + "_answered"] = static_cast<double>(latencies.size());
  if (latencies.empty()) return;
  state.counters[when + "_median_ms"] = 1000 * latencies[latencies.size() / 2];
  state.counters[when + "_max_ms"] = 1000 * latencies.back();
}

void Beside(benchmark::State& state) {
  const Served served;
  for (auto _ : state) {
    std::vector<double> beside, after;
    {
      const StalledClients crowd(served.Port(), 0, kSlowConnections);
      std::this_thread::sleep_for(std::chrono::seconds(1));  // until the server has taken in or turned away them all
      state.counters["held"] = crowd.Held();
      for (int request = 0; request < kRequestsBeside; ++request) {
        if (const auto seconds = served.AskTimeFrom("127.0.0.2")) beside.push_back(*seconds);
      }
    }
    for (int request = 0; request < kRequestsBeside; ++request) {
      if (const auto seconds = served.AskTimeFrom("127.0.0.2")) after.push_back(*seconds);
    }
    Report(state, "beside", beside);
    Report(state, "after", after);
  }
}
BENCHMARK(Beside)->Iterations(1)->Unit(benchmark::kMillisecond);

void HeaderFlood(benchmark::State& state) {
  const Served served;
  httplib::Client client = served.Client();
  served.AskTime(client);
  const double before = ResidentMegabytes();
  int status = 0;
  for (auto _ : state) status = FloodHeaders(served.Port(), kFloodBytes);
  std::this_thread::sleep_for(std::chrono::milliseconds(200));
  state.counters["status"] = status;
  state.counters["growth_mb"] = ResidentMegabytes() - before;
}
BENCHMARK(HeaderFlood)->Iterations(1)->Unit(benchmark::kMillisecond);

void Throughput(benchmark::State& state) {
  const Served served;
  std::atomic<int> answered = 0;
  double seconds = 0;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    {
      std::vector<std::jthread> clients;
      for (int i = 0; i < kClients; ++i) {
        clients.emplace_back([&] {
          httplib::Client client = served.Client();
          for (int request = 0; request < kRequestsPerClient; ++request) answered += served.AskTime(client) ? 1 : 0;
        });
      }
    }
    seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  }
  state.counters["answered"] = answered.load();
  state.counters["per_second"] = answered.load() / seconds;
}
BENCHMARK(Throughput)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tenfold::server
