#include <SQLiteCpp/SQLiteCpp.h>
#include <httplib.h>
#include <sys/wait.h>

#include <random>

#include "server/HttpServer.h"
#include "server/MisbehavingClients.h"
#include "server/ServerFixture.h"

namespace tenfold::server {
namespace {

constexpr const char* kFormType = "application/x-www-form-urlencoded";

class ServerHttp : public ServerFixture {
 protected:
  // Serves the data folder from a process of its own, until killed. Returns the process and its port.
  std::pair<pid_t, int> SpawnServer() {
    int channel[2];
    int port = 0;
    if (pipe(channel) != 0) throw std::runtime_error("no pipe");
    const pid_t child = fork();
    if (child < 0) throw std::runtime_error("no process");
    if (child == 0) {
      [&]() noexcept {
        GameServer game(options);
        const HttpServer http(game);
        port = http.Port();
        if (write(channel[1], &port, sizeof port) > 0) sleep(60);
        _exit(1);
      }();
    }
    close(channel[1]);
    EXPECT_GT(read(channel[0], &port, sizeof port), 0);
    close(channel[0]);
    return {child, port};
  }
};

TEST_F(ServerHttp, ServesTheGameAndRefusesUnboundedBodies) {
  const HttpServer http(*server);
  httplib::Client client(http.Url());
  EXPECT_EQ(json::parse(client.Get("/servers.json")->body)["IP"]["Global"], http.Url() + "/");
  const std::string form = Form({"phone", -1}, json::object());
  EXPECT_EQ(Open(client.Post("/Time.php", form, kFormType)->body)["Data"]["Time"], now);
  EXPECT_EQ(client.Get("/nothing")->status, 404);
  const auto ranged = client.Get("/sheets/Hero", {{"Range", "bytes=0-,0-,0-"}});
  EXPECT_TRUE(ranged->body == client.Get("/sheets/Hero")->body) << "one small request must not multiply a reply";

  const httplib::Headers unbounded[] = {
      {{"Content-Length", "99999999999"}}, {{"Transfer-Encoding", "chunked"}}, {{"Content-Encoding", "gzip"}}};
  for (const auto& headers : unbounded) EXPECT_EQ(client.Post("/Time.php", headers, "", kFormType)->status, 413);
  EXPECT_THROW(HttpServer(*server, http.Port()), std::runtime_error);
  EXPECT_EQ(client.Post("/Time.php", form, kFormType)->status, 200);
}

TEST_F(ServerHttp, ClientsThatStallOrFloodDelayNobody) {
  // More than a server with a thread for each core could wait on, each kept open until the test ends.
  constexpr int kIdle = 32, kSlow = 32;
  constexpr size_t kFloodBytes = size_t{8} << 20;
  // Far beyond the milliseconds that a reply takes, so that only a server that waits on the stalled clients fails.
  constexpr std::chrono::seconds kPatience{5};
  const HttpServer http(*server);
  const StalledClients stalled(http.Port(), kIdle, kSlow);

  EXPECT_EQ(FloodHeaders(http.Port(), kFloodBytes), 431);
  const std::string form = Form({"phone", -1}, json::object());
  for (int request = 0; request < 5; ++request) {
    httplib::Client client(http.Url());
    client.set_connection_timeout(kPatience);
    client.set_read_timeout(kPatience);
    const auto reply = client.Post("/Time.php", form, kFormType);
    ASSERT_TRUE(reply) << "no reply within " << kPatience.count() << " s";
    EXPECT_EQ(reply->status, 200);
  }
}

TEST_F(ServerHttp, AHundredKillsDuringWritesLoseNothingAcknowledged) {
  RestartOnDisk();
  const Player player = NewGuest("phone");
  server.reset();
  std::signal(SIGPIPE, SIG_IGN);
  std::mt19937 random(1);
  int stored = 0;

  for (int kills = 0; kills < 100; ++kills) {
    const auto [child, port] = SpawnServer();
    httplib::Client client("127.0.0.1", port);
    const auto write = [&](int value) {
      const std::string form = Form(player, {{"Table", "T_Player"}, {"Exp", value}, {"Stage", value}});
      const auto reply = client.Post("/UpdateTable.php", form, kFormType);
      return reply && reply->status == 200;
    };
    int acknowledged = stored + 1;
    EXPECT_TRUE(write(acknowledged));
    std::jthread killer([child = child, delay = std::chrono::microseconds(random() % 5000)] {
      std::this_thread::sleep_for(delay);
      kill(child, SIGKILL);
    });
    while (write(acknowledged + 1)) ++acknowledged;
    killer.join();
    waitpid(child, nullptr, 0);

    // Read-only, so that the log of the killed process is left for the next server to recover.
    SQLite::Database database((folder / "accounts.sqlite").string(), SQLite::OPEN_READONLY);
    const std::string row = " FROM T_Player WHERE IDX = " + std::to_string(player.account);
    stored = database.execAndGet("SELECT Stage" + row);
    ASSERT_THAT(stored, testing::AnyOf(acknowledged, acknowledged + 1));
    ASSERT_EQ(database.execAndGet("SELECT Exp" + row).getInt(), stored) << "half a request was stored";
    ASSERT_EQ(database.execAndGet("PRAGMA integrity_check").getString(), "ok");
  }
  Restart();
  EXPECT_EQ(Snapshot(player)["Stage"], stored);
}

}  // namespace
}  // namespace tenfold::server
