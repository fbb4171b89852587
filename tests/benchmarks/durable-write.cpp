// What the server adds to a write: the same form is posted, turn by turn, to the game server and to a bare HTTP handler
// that makes one SQLite commit. "ratio" is the first's time over the second's, and should stay at or below 2.
#include <SQLiteCpp/SQLiteCpp.h>
#include <benchmark/benchmark.h>
#include <fmt/format.h>
#include <httplib.h>

#include "common/CryptUtil.h"
#include "server/AccountStore.h"
#include "server/GameServer.h"
#include "server/HttpServer.h"

namespace tenfold::server {
namespace {

// _Thread is declared last, so it is joined first, while the listener and the database that its
// requests use still exist. The destructor has to stop the listener before that, or the join would
// wait for ever.
class BareServer {
 public:
  explicit BareServer(const std::filesystem::path& file)
      : _Database(file.string(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE) {
    // With synchronous FULL in WAL mode each commit waits for the disk. CREATE TABLE fails on a
    // file that already has T, so the file must be new.
    _Database.exec(
        "PRAGMA journal_mode = WAL; PRAGMA synchronous = FULL; CREATE TABLE T (N); INSERT INTO T VALUES (0)");
    _Listener.Post(".*", [this](const auto&, auto& reply) {
      // Outside an explicit transaction the statement commits by itself, so one request costs one
      // commit.
      _Database.exec("UPDATE T SET N = N + 1");
      reply.set_content("OK", "text/plain");
    });
    _Listener.set_tcp_nodelay(true);
    // Binding here and not in the thread makes the port known by the time the constructor returns.
    port = _Listener.bind_to_any_port("127.0.0.1");
    _Thread = std::jthread([this] { _Listener.listen_after_bind(); });
  }
  ~BareServer() { _Listener.stop(); }

  int port;

 private:
  SQLite::Database _Database;
  httplib::Server _Listener;
  std::jthread _Thread;
};

// Seconds taken.
double TimedPost(int port, const std::string& path, const std::string& ciphered) {
  // The client connects inside the timed span, so the times of both servers include a new
  // connection.
  httplib::Client client("127.0.0.1", port);
  client.set_tcp_nodelay(true);
  const auto start = std::chrono::steady_clock::now();
  const auto reply = client.Post(path, httplib::Params{{"Data", ciphered}});
  // A quick refusal must not count as a fast write, so it ends the run.
  if (!reply || reply->status != 200) throw std::runtime_error(path + " failed");
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void DurableWrite(benchmark::State& state) {
  const auto programFolder = std::filesystem::canonical("/proc/self/exe").parent_path();
  const auto folder = programFolder / "durable-write-data";  // not the temporary folder, which may be in memory
  std::filesystem::remove_all(folder);
  const Settings settings = Settings::Load(programFolder / "config/settings.json");
  const auto cipher = [&](const std::string& members) {
    return CryptUtil::AESEncryptString(R"({"Server":0,"UUID":"phone",)" + members + "}", settings.serverKey);
  };

  GameServer game({.dataFolder = folder, .contentFolder = programFolder / "content", .settings = settings});
  const HttpServer http(game);
  // SQLite creates the file but not its folder, which was removed above, so this line has to
  // follow the game server that is given the folder.
  const BareServer bare(folder / "bare.sqlite");
  // Without this login the new store would have no account for Find, and value() would throw.
  TimedPost(http.Port(), "/Login.php",
            cipher(fmt::format(R"("Version":{},"Type":"UUID","ID":"phone")", settings.clientVersion)));
  int account = 0;
  game.Administer([&](AccountStore& accounts) { account = accounts.Find("UUID", "phone").value(); });

  double writeSeconds = 0, bareSeconds = 0;
  int balance = 0;
  for (auto _ : state) {
    const std::string request =
        cipher(fmt::format(R"("IDX":{},"R_IDX":2,"R_Cnt":1,"R_CntPrev":{})", account, ++balance));
    writeSeconds += TimedPost(http.Port(), "/UpsertResource.php", request);
    bareSeconds += TimedPost(bare.port, "/UpsertResource.php", request);
  }
  // The mean of a round: 3 s over 2000 rounds is 1.5 ms.
  state.counters["write_ms"] = 1000 * writeSeconds / state.iterations();
  state.counters["bare_ms"] = 1000 * bareSeconds / state.iterations();
  state.counters["ratio"] = writeSeconds / bareSeconds;
  std::filesystem::remove_all(folder);
}
BENCHMARK(DurableWrite)->Iterations(2000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tenfold::server
