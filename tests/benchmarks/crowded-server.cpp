// The HTTP server among clients that misbehave, on loopback:
// - Beside: a player's request while 200 connections send nothing and 200 send a header byte a second. "answered" is
//   how many of the requests had a reply within the client's 5 s; the latencies are of those.
// - HeaderFlood: what one request of 64 MB of header lines adds to the memory of the process, and the status it gets.
// - Throughput: requests a second from 8 clients, each waiting for its reply before it sends the next.
#include <benchmark/benchmark.h>
#include <httplib.h>

#include <algorithm>
#include <fstream>

#include "common/CryptUtil.h"
#include "server/GameServer.h"
#include "server/HttpServer.h"
#include "server/MisbehavingClients.h"

namespace tenfold::server {
namespace {

constexpr int kIdleConnections = 200;
constexpr int kSlowConnections = 200;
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
        http_(game_) {}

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

void Beside(benchmark::State& state) {
  const Served served;
  const StalledClients stalled(served.Port(), kIdleConnections, kSlowConnections);
  std::this_thread::sleep_for(std::chrono::seconds(1));  // until the server has taken them all in
  std::vector<double> latencies;
  for (auto _ : state) {
    httplib::Client client = served.Client();
    if (const auto seconds = served.AskTime(client)) latencies.push_back(*seconds);
  }
  std::ranges::sort(latencies);
  state.counters["answered"] = static_cast<double>(latencies.size());
  if (latencies.empty()) return;
  state.counters["median_ms"] = 1000 * latencies[latencies.size() / 2];
  state.counters["max_ms"] = 1000 * latencies.back();
}
BENCHMARK(Beside)->Iterations(10)->Unit(benchmark::kMillisecond);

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
