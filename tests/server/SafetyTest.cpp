#include <SQLiteCpp/SQLiteCpp.h>

#include <set>

#include "common/NameCases.h"
#include "common/SheetReader.h"
#include "common/Text.h"
#include "server/ServerFixture.h"
#include "server/rules/Names.h"

namespace tenfold::server {
namespace {

using testing::HasSubstr;

class ServerSafety : public ServerFixture {
 protected:
  void SetUp() override {
    RestartOnDisk();
    player = NewGuest("secret-device");
    observer.emplace((folder / "accounts.sqlite").string(), SQLite::OPEN_READWRITE);
  }

  // Differs after every change that another connection has committed.
  int DataVersion() { return observer->execAndGet("PRAGMA data_version"); }

  void ExpectRefused(const std::string& method, const std::string& path, const std::string& body) {
    const int version = DataVersion();
    log.clear();
    EXPECT_EQ(server->Handle(method, path, body).status / 100, 4);
    EXPECT_EQ(DataVersion(), version);
    ASSERT_EQ(log.size(), 1u);
    EXPECT_THAT(log[0], Not(AnyOf(HasSubstr("\n"), HasSubstr(player.device), HasSubstr(options.settings.serverKey))));
  }

  Player player;
  std::optional<SQLite::Database> observer;
};

// One valid request of each endpoint that has members of its own.
const json kValidRequests = R"({
  "UpdateTable": {"Table":"T_Player", "Stage":3, "Name":"Ann", "AutoSkill":1.5},
  "UpsertTable": {"Table":"T_SecretStore", "S_Tab":0, "Num":1, "S_Num":1, "S_Limit":1, "S_Cnt":1},
  "InsertTable": {"Table":"T_PackageLog", "Log":1, "P_IDX":1, "P_MarketType":0, "P_ProductID":"1"},
  "DeleteTable": {"Table":"T_ExplorationHero", "EH_IDX":0, "EH_Hero":0},
  "UpsertResource": {"R_IDX":2, "R_Cnt":1, "R_CntPrev":1},
  "UpdateHero": {"H_IDX":0, "H_Lv":1, "H_Grade":1, "H_Awaken":1, "H_Log":-1},
  "UpdateArtifact": {"A_IDX":0, "A_Type":1, "A_Enchant":1, "A_Awaken":1, "A_Equip":1, "A_Log":3},
  "UpdateFairy": {"FairyAlbums":[0]},
  "InsertMail": {"M_Type":0, "M_Name":1, "M_Info":1, "M_ItemType":0, "M_ItemIDX":1, "M_ItemValue":1},
  "UpdateMail": {"Table":"T_Mail", "M_IDX":1, "M_ItemValue":1},
  "SelectMail": {"M_Type":0},
  "SelectGacha": {"P_ID":1, "P_Count":1},
  "CheckCoupon": {"CT_Type":"A", "CN_Num":"B"},
  "CheckColosseum": {"ColosseumNum":0},
  "UpdateColosseum": {"ColosseumNum":0, "C_Win":1, "C_Cnt":1, "C_Score":1,
                      "C_HeroSlot0":0, "C_HeroSlot1":1, "C_HeroSlot2":2, "C_HeroSlot3":-1},
  "SelectOpponent": {"Reset":1},
  "SelectRanking": {"R_Type":0},
  "SelectGuild": {"G_Name":"", "Ranking":0},
  "SelectGuildInfo": {"G_IDX":1},
  "CreateGuild": {"G_Name":"A", "G_Info":"", "G_Limit":"0", "G_Public":0,
                  "G_Emblem0":0, "G_Emblem1":0, "G_Color0":0, "G_Color1":0},
  "UpdateGuild": {"G_IDX":1, "G_Point":1},
  "UpdateGuildName": {"G_IDX":1, "G_Name":"B"},
  "DeleteGuild": {"G_IDX":1},
  "JoiningGuild": {"G_IDX":1},
  "SecessionGuild": {"G_IDX":1},
  "UpdateGuildMember": {"G_IDX":1, "M_Num":0, "M_IDX":1, "M_Member":0}})"_json;

TEST_F(ServerSafety, GarbageIsRefusedAndLogged) {
  const std::string& key = options.settings.serverKey;
  const std::string bodies[] = {"",
                                "Data=",
                                "Data=%",
                                "Data=%4",
                                "Data=%zz",
                                "Data=AAAA",
                                "Other=1",
                                std::string("Data=\0\xff", 7),
                                Form("{}", "another phrase"),
                                Form("[]", key),
                                Form("{\"UUID\":", key),
                                Form(std::string(4000, '['), key),
                                Form("{\"UUID\":\"secret-device\",\"IDX\":1E999}", key),
                                "Data=" + std::string(1 << 20, 'A')};
  for (const std::string& body : bodies) {
    SCOPED_TRACE(body.substr(0, 40));
    for (const char* path : {"/Login.php", "/ResetHero.php", "/SelectCSV.php"}) ExpectRefused("POST", path, body);
  }
  for (const char* path : {"/", "/sheets/../../config/settings.json", "/sheets/Rivals", "/Out.php", "/a\nb\xff"})
    ExpectRefused("GET", path, "");
  ExpectRefused("POST", "/Unknown.php", Form(player, json::object()));
  ExpectRefused("DELETE", "/Out.php", Form(player, json::object()));
}

TEST_F(ServerSafety, OnlyItsOwnerMayReadTheDatabase) {
  namespace fs = std::filesystem;
  const auto expectOwnerOnly = [this] {
    EXPECT_EQ(fs::status(folder).permissions(), fs::perms::owner_all);
    for (const char* file : {"accounts.sqlite", "accounts.sqlite-wal", "accounts.sqlite-shm"}) {
      EXPECT_EQ(fs::status(folder / file).permissions(), fs::perms::owner_read | fs::perms::owner_write) << file;
    }
  };
  Write(player, "Update", "T_Player", {{"Stage", 1}});
  expectOwnerOnly();

  // As an earlier server left them.
  observer.reset();
  server.reset();
  for (const auto& entry : fs::directory_iterator(folder))
    fs::permissions(entry, fs::perms::others_read, fs::perm_options::add);
  Restart();
  Write(player, "Update", "T_Player", {{"Stage", 2}});
  expectOwnerOnly();
}

TEST_F(ServerSafety, OnlyDeclaredTablesColumnsAndValuesAreWritten) {
  const json refused = R"js([
    ["UpdateTable", {"Table":"T_Guild", "G_Point":1}],
    ["UpdateTable", {"Table":"T_Player"}],
    ["UpdateTable", {"Table":"T_Player", "Exp":5, "Guild":1}],
    ["UpdateTable", {"Table":"T_Player", "Member":1}],
    ["UpdateTable", {"Table":"T_Player", "Attendance":9}],
    ["UpdateTable", {"Table":"T_Player", "SaveRank":1}],
    ["UpdateTable", {"Table":"T_Player", "C_Rank":1}],
    ["UpdateTable", {"Table":"T_Player", "GuildReward":1}],
    ["UpdateTable", {"Table":"T_Player", "BattlePoint":-1}],
    ["UpdateTable", {"Table":"T_Player", "Stage":1.5}],
    ["UpdateTable", {"Table":"T_Player", "Stage":4294967297}],
    ["UpdateTable", {"Table":"T_Player", "HeroSlot0":9999}],
    ["UpdateTable", {"Table":"T_Player", "Name":""}],
    ["UpdateTable", {"Table":"T_Player", "Stage = 1, Member":1}],
    ["UpdateTable", {"Table":"T_Login", "Device":"x"}],
    ["UpdateTable", {"Table":"T_Login", "Channel":99}],
    ["UpdateTable", {"Table":"T_Login", "Channel":2}],
    ["UpdateTable", {"Table":"T_Player", "Lv":2147483647}],
    ["DeleteTable", {"Table":"T_Login"}],
    ["DeleteTable", {"Table":"T_Artifact"}],
    ["UpsertTable", {"Table":"T_Resource", "R_IDX":0, "R_Cnt":1}],
    ["UpsertTable", {"Table":"T_Connection", "C_IDX":0, "Extra":1}],
    ["UpsertTable", {"Table":"T_AchievementChecker", "A_Category":0, "A_Num":999, "A_Checker":1}],
    ["UpsertTable", {"Table":"T_SecretStore", "S_Tab":0, "Num":0, "S_Num":20, "S_Limit":0, "S_Cnt":1}],
    ["UpsertResource", {"R_IDX":2, "R_Cnt":1.7E+308, "R_CntPrev":1.7E+308}],
    ["UpdateHero", {"H_IDX":0, "H_Lv":0, "H_Grade":0, "H_Awaken":6, "H_Log":0}],
    ["UpdateHero", {"H_IDX":82, "H_Lv":0, "H_Grade":0, "H_Awaken":0, "H_Log":0}],
    ["UpdateArtifact", {"A_IDX":0, "A_Type":0, "A_Enchant":9999, "A_Awaken":0, "A_Equip":1, "A_Log":0}],
    ["UpdateArtifact", {"A_IDX":0, "A_Type":0, "A_Enchant":0, "A_Awaken":6, "A_Equip":1, "A_Log":0}],
    ["UpdateFairy", {"FairyAlbums":[0, 9999]}],
    ["InsertMail", {"M_Type":0, "M_Name":0, "M_Info":0, "M_ItemType":1, "M_ItemIDX":9999, "M_ItemValue":1}],
    ["InsertMail", {"M_Type":0, "M_Name":0, "M_Info":0, "M_ItemType":0, "M_ItemIDX":1, "M_ItemValue":-5}],
    ["SelectGacha", {"P_ID":1, "P_Count":2000000000}],
    ["Login", {"Version":9999, "Type":"Rival", "ID":"1/0"}]])js"_json;
  for (const json& request : refused) {
    SCOPED_TRACE(request.dump());
    ExpectRefused("POST", "/" + request[0].get<std::string>() + ".php", Form(player, request[1]));
  }
}

TEST_F(ServerSafety, APlayersNameFollowsTheGamesFieldHidesNothingAndPassesForNoDefaultName) {
  const Player other = NewGuest("other");
  std::vector<std::string> refused = kDisguisedNames;
  refused.insert(refused.end(),
                 {"", "   ", "\u3000", std::string(13, 'a'), "가나다라마바사아자차카타파",
                  SheetReader("Word", ReadWholeFile(options.contentFolder / "text/CSV/Word.csv"))[0].Text(0),
                  DefaultName(other.account), "Wayfarer0"});
  for (const std::string& invisible : InvisibleNames()) refused.push_back(invisible);
  for (const std::string& alike : LookAlikes(other.account)) refused.push_back(alike);
  for (const std::string& name : refused) {
    SCOPED_TRACE(json(name).dump());
    ExpectRefused("POST", "/UpdateTable.php", Form(player, {{"Table", "T_Player"}, {"Name", name}}));
  }
  std::vector<std::string> accepted = kOrdinaryNames;
  accepted.insert(accepted.end(), {" A n n ", DefaultName(player.account), " " + DefaultName(player.account)});
  for (const std::string& name : accepted) {
    Write(player, "Update", "T_Player", {{"Name", name}});
    EXPECT_EQ(Snapshot(player)["Name"], name);
  }
}

TEST_F(ServerSafety, SqlOrAnotherTypeInAnyMemberIsRefusedOrKeptAsText) {
  const std::string sql = "1'); UPDATE T_Player SET Floor = 666; --";
  // A player's name is held to a dozen letters, far fewer than this.
  const std::set<std::string> freeTexts = {"P_ProductID", "CT_Type", "CN_Num", "G_Name", "G_Info"};
  for (const auto& [endpoint, valid] : kValidRequests.items()) {
    for (const auto& [member, value] : valid.items()) {
      for (const json& hostile : {json(sql), json(nullptr), json(true), json::array({sql})}) {
        SCOPED_TRACE(endpoint + " " + member + " " + hostile.dump());
        json members = valid;
        members[member] = hostile;
        if (hostile.is_string() && freeTexts.contains(member)) {
          Ask(NewGuest(endpoint + member), endpoint, members);
        } else {
          ExpectRefused("POST", "/" + endpoint + ".php", Form(player, members));
        }
      }
    }
    Ask(player, endpoint, valid);
  }
  SignIn(sql, "GPGS", sql);
  EXPECT_EQ(observer->execAndGet("SELECT max(Floor) FROM T_Player").getInt(), 0);
}

TEST_F(ServerSafety, AnotherPlayersIndexChangesNothing) {
  const Player thief = NewGuest("thief");
  constexpr int kARival = 1;
  const int version = DataVersion();
  for (const int victim : {player.account, kARival, -1}) {
    for (const auto& [endpoint, members] : kValidRequests.items()) {
      json reply = Exchange({thief.device, victim}, endpoint, members);
      EXPECT_EQ(reply["Check"]["User"], "Error") << endpoint;
      EXPECT_FALSE(reply.contains("Data"));
    }
  }
  EXPECT_EQ(DataVersion(), version);
  Write(thief, "Update", "T_Player", {{"Stage", 1}});
  EXPECT_NE(DataVersion(), version);
}

TEST_F(ServerSafety, IdentifiersAreStoredHashedAndAnUnknownSchemaIsNotOpened) {
  SignIn(player.device, "GPGS", "secret-login");
  for (const auto& file : std::filesystem::directory_iterator(folder)) {
    EXPECT_EQ(ReadWholeFile(file).find("secret-"), std::string::npos) << file;
  }
  observer->exec("PRAGMA user_version = 99");
  EXPECT_THAT([&] { Restart(); }, testing::ThrowsMessage<std::runtime_error>(HasSubstr("schema version 99")));
}

}  // namespace
}  // namespace tenfold::server
