#include "server/ServerFixture.h"

#include <fmt/format.h>
#include <unistd.h>

#include "common/CryptUtil.h"

namespace tenfold::server {

ServerFixture::ServerFixture()
    : folder(std::filesystem::temp_directory_path() / fmt::format("tenfold-server-test-{}", getpid())) {
  const auto programFolder = std::filesystem::canonical("/proc/self/exe").parent_path();
  options = {.contentFolder = programFolder / "content",
             .settings = Settings::Load(programFolder / "config/settings.json"),
             .clock = [this] { return now; },
             .utcOffset = 0,
             .seed = 1,
             .log = [this](std::string_view line) { log.emplace_back(line); }};
  Restart();
}

ServerFixture::~ServerFixture() {
  server.reset();
  std::filesystem::remove_all(folder);
}

void ServerFixture::Restart() {
  server.reset();
  server = std::make_unique<GameServer>(options);
}

void ServerFixture::RestartOnDisk() {
  options.dataFolder = folder;
  Restart();
}

std::string ServerFixture::Form(const std::string& document, const std::string& passPhrase) {
  std::string form = "Data=";
  for (const char letter : CryptUtil::AESEncryptString(document, passPhrase)) {
    form += std::isalnum(letter) ? std::string(1, letter) : fmt::format("%{:02X}", static_cast<int>(letter));
  }
  return form;
}

std::string ServerFixture::Form(const Player& player, json members) const {
  members.emplace("Server", 0);
  members.emplace("UUID", player.device);
  members.emplace("IDX", player.account);
  return Form(members.dump(-1, ' ', true), options.settings.serverKey);
}

json ServerFixture::Open(const std::string& body) const {
  return json::parse(CryptUtil::AESDecryptString(body, options.settings.serverKey));
}

Response ServerFixture::Send(const Player& player, const std::string& endpoint, json members) {
  return server->Handle("POST", "/" + endpoint + ".php", Form(player, std::move(members)));
}

json ServerFixture::Exchange(const Player& player, const std::string& endpoint, json members) {
  const Response response = Send(player, endpoint, std::move(members));
  if (response.status != 200) throw std::runtime_error(log.back());
  return Open(response.body);
}

json ServerFixture::Ask(const Player& player, const std::string& endpoint, json members) {
  return Exchange(player, endpoint, std::move(members)).at("Data");
}

void ServerFixture::Write(const Player& player, const std::string& endpoint, const std::string& table, json members) {
  members["Table"] = table;
  Ask(player, endpoint + "Table", std::move(members));
}

json ServerFixture::LoginMembers(const std::string& type, const std::string& id) const {
  return {{"Version", options.settings.clientVersion}, {"Type", type}, {"ID", id}};
}

json ServerFixture::SignIn(const std::string& device, const std::string& type, const std::string& id) {
  return Ask({device, -1}, "Login", LoginMembers(type, id));
}

Player ServerFixture::NewGuest(const std::string& device, int channel) {
  const Player guest{device, SignIn(device, "UUID", device)["IDX"]};
  Write(guest, "Update", "T_Login", {{"Channel", channel}});
  return guest;
}

}  // namespace tenfold::server
