#include <SQLiteCpp/SQLiteCpp.h>
#include <fmt/format.h>
#include <httplib.h>
#include <sys/wait.h>

#include <random>

#include "common/Text.h"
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

  const httplib::Headers unbounded[] = {{{"Transfer-Encoding", "chunked"}}, {{"Content-Encoding", "gzip"}}};
  for (const auto& headers : unbounded) EXPECT_EQ(client.Post("/Time.php", headers, "", kFormType)->status, 413);
  EXPECT_THROW(HttpServer(*server, http.Port()), std::runtime_error);
  EXPECT_EQ(client.Post("/Time.php", form, kFormType)->status, 200);
}

TEST_F(ServerHttp, ACrowdFromOneAddressHoldsAFewConnectionsForSecondsAndDelaysNobodyElse) {
  // Far more than one address may hold, trickling all the while, or sending nothing.
  constexpr int kSlow = 100, kIdle = 20;
  constexpr int kShare = 32;
  constexpr std::chrono::seconds kRequestTime{5};
  constexpr size_t kFloodBytes = size_t{8} << 20;
  // Far beyond the milliseconds that a reply takes, so that only a server that waits on the crowd fails, even on a
  // machine busy with other tests.
  constexpr std::chrono::seconds kPatience{5};
  const HttpServer http(*server, 0, "0.0.0.0");
  const auto answered = [&](const char* from) {
    const auto reply = SendAndRead(http.Port(), "GET /servers.json HTTP/1.1\r\nHost: x\r\n\r\n", from, kPatience);
    return reply && StatusOf(*reply) == 200;
  };
  {
    const StalledClients crowd(http.Port(), kIdle, kSlow);
    // Until the refused ones have seen the server close them.
    const auto refused = std::chrono::steady_clock::now() + kPatience;
    while (crowd.Held() > kShare && std::chrono::steady_clock::now() < refused) {
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    EXPECT_EQ(crowd.Held(), kShare);
    EXPECT_FALSE(answered(kCrowdAddress)) << "beyond the address's share";
    EXPECT_EQ(FloodHeaders(http.Port(), kFloodBytes, "127.0.0.3"), 431);
    for (int request = 0; request < 5; ++request) EXPECT_TRUE(answered("127.0.0.2"));
    const auto closed = std::chrono::steady_clock::now() + kRequestTime + kPatience;
    while (crowd.Held() > 0 && std::chrono::steady_clock::now() < closed) {
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    EXPECT_EQ(crowd.Held(), 0) << "trickling past the time for a request";
  }
  for (const char* from : {"127.0.0.2", kCrowdAddress}) EXPECT_TRUE(answered(from)) << from;
}

// One status line with its headers, and a body as long as they declare, after which the connection closes: the status,
// or 0 when the reply is anything else.
int WellFormedStatus(const std::string& reply) {
  const size_t headEnd = reply.find("\r\n\r\n");
  const size_t length = reply.find("\r\nContent-Length: ");
  if (headEnd == std::string::npos || length == std::string::npos || length > headEnd) return 0;
  const size_t body = std::stoul(reply.substr(length + 18));
  return reply.size() == headEnd + 4 + body ? StatusOf(reply) : 0;
}

// A head of so many lines and bytes in all, the blank line that ends it among them, and a body.
std::string Request(int lines, size_t bytes, const std::string& body = "") {
  std::string head = (body.empty() ? "GET /servers.json" : "POST /Time.php") + std::string(" HTTP/1.1\r\nHost: x\r\n");
  if (!body.empty()) head += fmt::format("Content-Length: {}\r\n", body.size());
  while (std::ssize(SplitTextLines(head)) < lines - 1) head += "a:b\r\n";
  return head + "X: " + std::string(bytes - head.size() - 7, 'a') + "\r\n\r\n" + body;
}

TEST_F(ServerHttp, AMalformedLengthOrAHeadAtTheLimitGetsOneWellFormedReply) {
  using namespace std::string_literals;
  const HttpServer http(*server);
  const auto statusOf = [&](const std::string& request) {
    const auto reply = SendAndRead(http.Port(), request, "127.0.0.2");
    return reply ? WellFormedStatus(*reply) : -1;
  };
  for (const auto& [length, status] : std::vector<std::pair<std::string, int>>{{"-1", 400},
                                                                               {"+5", 400},
                                                                               {"1, 2", 400},
                                                                               {"5 5", 400},
                                                                               {"", 400},
                                                                               {"5\r\nContent-Length: 5", 400},
                                                                               {"5\r\n 5", 400},
                                                                               {"18446744073709551617", 413},
                                                                               {"18446744073709551615", 413},
                                                                               {"8193", 413},
                                                                               {"99999999999", 413}}) {
    EXPECT_EQ(statusOf("POST /Time.php HTTP/1.1\r\nHost: x\r\nContent-Length: " + length + "\r\n\r\nData="), status)
        << length;
  }
  // Heads that the library would wait on for good or drop without a word.
  for (const std::string& head :
       {"GARBAGE\r\n\r\n"s, "GET\r\n\r\n"s, "GET /servers.json\r\n\r\n"s, "\0\r\n\r\n"s,
        "GET /servers.json HTTP/1.1\r\nHost: x\0\r\n\r\n"s, "GET /servers.json HTTP/1.1\r\nHost: x\ry\r\n\r\n"s}) {
    EXPECT_EQ(statusOf(head), 400) << testing::PrintToString(head);
  }
  constexpr size_t kLimit = 16 * 1024;
  constexpr int kMostLines = 100;
  for (size_t bytes = kLimit - 400; bytes < kLimit + 100; bytes += 8) {
    EXPECT_EQ(statusOf(Request(3, bytes)), bytes < kLimit ? 200 : 431) << bytes << " bytes";
  }
  for (const int lines : {kMostLines, kMostLines + 1, 473, 2000}) {
    EXPECT_EQ(statusOf(Request(lines, 8 * lines)), lines <= kMostLines ? 200 : 431) << lines << " lines";
  }
  EXPECT_EQ(statusOf(Request(kMostLines, kLimit - 1)), 200);
  EXPECT_EQ(statusOf(Request(kMostLines, kLimit)), 431);
  // The longest head and body that are let in, which the game server refuses as it would any garbage.
  EXPECT_EQ(statusOf(Request(kMostLines, kLimit - 1, std::string(GameServer::kMaxBodyBytes, 'a'))), 400);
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
