/*
 * Tests the game server through the requests a client sends, covering the sheets it serves and the
 * life of an account. Both suite names stand for the same fixture and merely group the tests. Most
 * tests create an account by signing in, change it with Write or Ask, and compare what Snapshot
 * brings back. Exchange is used where the reply itself matters, mainly for the refusals reported
 * under Check.
 */
#include "common/CryptUtil.h"
#include "common/SheetReader.h"
#include "common/Text.h"
#include "server/ServerFixture.h"

namespace tenfold::server {
namespace {

using ServerContent = ServerFixture;
using ServerAccount = ServerFixture;

TEST_F(ServerContent, ListsAndServesEverySheet) {
  json list = json::parse(server->Handle("GET", "/servers.json", "", "http://there:7").body);
  EXPECT_GT(list["Version"], options.settings.clientVersion);
  EXPECT_EQ(list["IP"]["Global"], "http://there:7/");
  EXPECT_EQ(list["CDN"]["Live"], "http://there:7/sheets/");

  const std::string& key = options.settings.sheetKey;
  // The request and the reply are both encrypted with the sheet key, so the reply must be
  // decrypted before it can be parsed.
  const Response reply = server->Handle("POST", "/SelectCSV.php", Form(R"({"Server":0,"Table":"T_CSVCheckSum"})", key));
  json sheets = json::parse(CryptUtil::AESDecryptString(reply.body, key));
  EXPECT_FALSE(sheets.contains("Check"));
  EXPECT_EQ(sheets["Data"].size(), 41u);
  for (json& sheet : sheets["Data"]) {
    const std::string name = sheet["CSV"];
    const std::string file = server->Handle("GET", "/sheets/" + name, "").body;
    // The checksum covers the bytes as served, so for an encrypted sheet it is that of the
    // encrypted text and not of the file in the content folder.
    EXPECT_EQ(sheet["CheckSum"], CryptUtil::Md5Hex(file));
    if (name == "Language") {
      // Searching backwards from position 0 can only match at the very start. This sheet is served
      // as plain text, unlike the others, which must decrypt to the shipped file.
      EXPECT_EQ(file.rfind("Key,Korean,English\n"), 0u) << "one header, at the top";
    } else {
      EXPECT_EQ(CryptUtil::DecryptLines(file, key), ReadWholeFile(options.contentFolder / "sheets" / (name + ".csv")));
    }
  }
}

TEST_F(ServerAccount, StartsReadyForTheTutorial) {
  json fresh = SignIn("phone", "UUID", "phone");
  json expected = R"({"Channel":0, "Lv":0, "Stage":0, "PlaySpeed":1, "Temple":-1, "Guild":-1, "Member":0, "Dungeon":3,
      "Tower":1, "HeroSlot0":0, "HeroSlot1":-1, "T_HeroSlot0":-1, "SaveRank":null, "SaveBattleRank":null,
      "Secret_Store":[], "FirstAccess":1, "Attendance":0, "FairyWorkTime":0, "Week":3, "EventDays":1})"_json;
  // Reading with at() throws for a member that is missing. The plain brackets would add it as
  // null, and then an absent SaveRank would pass as the null expected here.
  for (const auto& [name, value] : expected.items()) EXPECT_EQ(fresh.at(name), value) << name;
  EXPECT_EQ(fresh["Hero"].size(), 3u);
  EXPECT_FALSE(fresh.contains("C_Win"));
  EXPECT_TRUE(fresh["Version"][0]["ColosseumNum"].is_number_integer());
  EXPECT_EQ(fresh["ChargedItem"][0]["CI_IDX"], 1);
  EXPECT_GT(fresh["ChargedItem"][0]["CI_Cnt"], 0);
  const SheetReader fairy("Fairy", ReadWholeFile(options.contentFolder / "sheets/Fairy.csv"));
  EXPECT_EQ(fresh["Resource"][0]["R_IDX"], 2);
  // The amount is compared with the sheet, not with a fixed number, so the test follows a change
  // to the sheet.
  EXPECT_GE(fresh["Resource"][0]["R_Cnt"], fairy[19].Double(3));
}

TEST_F(ServerAccount, EveryWriteComesBackAfterARestart) {
  // The accounts must be kept on disk from the start, or the restart further down would have
  // nothing to read.
  RestartOnDisk();
  const Player player = NewGuest("phone");
  // The name mixes Korean letters, quotes, a format placeholder and SQL punctuation, so it returns
  // unchanged only if it is handled purely as data. The AutoSkill time needs double precision: a
  // float could not hold its fraction.
  const json columns = R"({"Name":"용사\"{0}\"');--", "Lv":7, "Exp":8, "Quest":2, "Temple":3,
      "AutoSkill":1768392000.25, "Stage":57, "Floor":4, "Resurrection":2, "Dungeon":1, "Tower":0, "PlaySpeed":3,
      "PlaySpeedTime":5.5, "Fairy":1, "FairyLv":9, "FairyWorkTime":12.5, "HeroSlot3":2, "T_HeroSlot1":1})"_json;
  Write(player, "Update", "T_Player", columns);
  // Each entry names the table to write, the list under which the snapshot returns it, and the row
  // that must come back in exactly that form.
  const struct {
    const char *table, *list;
    json row;
  } upserts[] = {
      {"T_Tutorial", "Tuto", R"({"TutoName":"GachaA"})"_json},
      {"T_Connection", "Connection", R"({"C_IDX":4})"_json},
      {"T_SecretStore", "Secret_Store", R"({"S_Tab":0, "Num":19, "S_Num":1, "S_Limit":1, "S_Cnt":-1})"_json},
      {"T_Dungeone", "DungeonE", R"({"D_ContentType":2, "D_EntranceCount":1, "D_BuyCount":3})"_json},
      {"T_StoreDaily", "StoreDaily", R"({"PackageID":3, "SD_Cnt":30})"_json},
      {"T_ChargedItem", "ChargedItem", R"({"CI_IDX":1, "CI_Cnt":0, "CI_Time":17.5})"_json},
      {"T_PlayerSkill", "PlayerSkill", R"({"S_IDX":6, "S_Enchant":2})"_json},
      {"T_AchievementChecker", "AchievementChecker", R"({"A_Category":2, "A_Num":1, "A_Checker":5})"_json},
      {"T_AchievementValue", "AchievementValue", R"({"A_Category":2, "A_Type":12, "A_Value":2.5E+20})"_json},
      {"T_EventValue", "EventValue", R"({"E_Type":29, "E_Value":6})"_json},
      {"T_EventCheck", "EventCheck", R"({"E_IDX":1, "E_Check":1})"_json},
      {"T_ExplorationTime", "ExplorationTime", R"({"ET_IDX":1, "ET_Time":-1})"_json},
  };
  // The second round must replace the rows of the first. The snapshot is compared with lists of a
  // single row, so a duplicate would fail.
  for (int twice = 0; twice < 2; ++twice) {
    for (const auto& upsert : upserts) Write(player, "Upsert", upsert.table, upsert.row);
  }
  Write(player, "Insert", "T_ResurrectionLog",
        R"({"Log":1, "R_Stage":50, "R_AD":0, "R_Diamond":1, "R_Item":200})"_json);
  Write(player, "Insert", "T_PackageLog", R"({"Log":1, "P_IDX":2, "P_MarketType":0, "P_ProductID":"1002"})"_json);
  // R_Cnt is a change to the previous amount, not a new total: 1100 - 0.5 gives the 1099.5
  // expected after the restart.
  Ask(player, "UpsertResource", R"({"R_IDX":2, "R_Cnt":-0.5, "R_CntPrev":1100})"_json);
  Ask(player, "UpdateFairy", R"({"FairyAlbums":[5, 0, 2]})"_json);

  Restart();
  json snapshot = Snapshot(player);
  for (const auto& [name, value] : columns.items()) EXPECT_EQ(snapshot[name], value) << name;
  for (const auto& upsert : upserts) EXPECT_EQ(snapshot[upsert.list], json::array({upsert.row}));
  EXPECT_EQ(snapshot["Resource"], R"([{"R_IDX":2, "R_Cnt":1099.5}])"_json);
  EXPECT_EQ(snapshot["FairyAlbum"], R"([{"F_IDX":5}, {"F_IDX":0}, {"F_IDX":2}])"_json);
}

TEST_F(ServerAccount, CollectionsKeepTheirOrderAndRebirthKeepsGrades) {
  const Player player = NewGuest("phone");
  const auto artifact = [&](int id, int type) {
    Ask(player, "UpdateArtifact",
        {{"A_IDX", id}, {"A_Type", type}, {"A_Enchant", 0}, {"A_Awaken", 0}, {"A_Equip", 0}, {"A_Log", 0}});
  };
  // Artifact 0 is deleted and added again, so it must move behind artifact 1, while updating 1
  // must not move it. That is why the entry at index 1 has type 12. Deleting twice shows that a
  // row already gone is no error.
  artifact(0, 10);
  artifact(1, 11);
  for (int twice = 0; twice < 2; ++twice) Write(player, "Delete", "T_Artifact", {{"A_IDX", 0}});
  artifact(0, 12);
  artifact(1, 11);
  // The heroes are sent out of numerical order, so the expected 2, 1 proves that the order of
  // insertion is kept once hero 0 is removed.
  for (const int hero : {2, 0, 1})
    Write(player, "Insert", "T_ExplorationHero", {{"Log", 0}, {"EH_IDX", 0}, {"EH_Hero", hero}});
  Write(player, "Delete", "T_ExplorationHero", {{"EH_IDX", 0}, {"EH_Hero", 0}});
  // The reset must take the level from 40 to 0 but keep grade 2 and awakening 3. Of the resources,
  // 2 falls to 0 while 3 keeps its 100.
  Ask(player, "UpdateHero", R"({"H_IDX":0, "H_Lv":40, "H_Grade":2, "H_Awaken":3, "H_Log":-1})"_json);
  Ask(player, "UpsertResource", R"({"R_IDX":3, "R_Cnt":100, "R_CntPrev":0})"_json);
  Ask(player, "ResetHero");
  Ask(player, "ResetResource");

  json snapshot = Snapshot(player);
  // Stops the test here if the size is wrong, because the next line reads index 1.
  ASSERT_EQ(snapshot["Artifact"].size(), 2u);
  EXPECT_EQ(snapshot["Artifact"][1]["A_Type"], 12);
  EXPECT_EQ(snapshot["ExplorationHero"], R"([{"EH_IDX":0, "EH_Hero":2}, {"EH_IDX":0, "EH_Hero":1}])"_json);
  EXPECT_EQ(snapshot["Hero"][0], R"({"H_IDX":0, "H_Lv":0, "H_Grade":2, "H_Awaken":3})"_json);
  EXPECT_EQ(snapshot["Resource"], R"([{"R_IDX":2, "R_Cnt":0}, {"R_IDX":3, "R_Cnt":100}])"_json);
}

TEST_F(ServerAccount, LinkingKeepsTheGuestsProgressAndALaterLoginDisplaces) {
  const Player phone = NewGuest("phone");
  // The guest's first link keeps the account number. A second identity on the same phone must then
  // get an account of its own, and the first identity must reach the old account from another
  // device.
  EXPECT_EQ(SignIn("phone", "GPGS", "ann")["IDX"], phone.account);
  EXPECT_NE(SignIn("phone", "Facebook", "bob")["IDX"], phone.account) << "the guest account is no longer a guest's";
  EXPECT_EQ(SignIn("tablet", "GPGS", "ann")["IDX"], phone.account);

  const json stage = {{"Table", "T_Player"}, {"Stage", 9}};
  // The tablet signed in last, so the phone is told of the overlap; a device that never signed in
  // gets an error instead.
  EXPECT_EQ(Exchange(phone, "UpdateTable", stage)["Check"]["User"], "Overlap");
  EXPECT_EQ(Exchange({"stranger", phone.account}, "UpdateTable", stage)["Check"]["User"], "Error");
  // Signing in again hands the account back to the phone. The stage is still 0, which shows that
  // neither refused write went through.
  EXPECT_EQ(SignIn("phone", "GPGS", "ann")["Stage"], 0);
  Ask(phone, "UpdateTable", stage);
  // Now the tablet is the displaced one, and even its withdrawal is refused.
  EXPECT_EQ(Exchange({"tablet", phone.account}, "Out", json::object())["Check"]["User"], "Overlap");
}

TEST_F(ServerAccount, WithdrawalLeavesNothingToComeBackTo) {
  const Player player = NewGuest("phone");
  Write(player, "Update", "T_Player", {{"Stage", 9}});
  Ask(player, "Out");
  // Snapshot signs in anew and so gets a fresh account, where a surviving row would show stage 9.
  // The old account number must no longer be accepted.
  json again = Snapshot(player);
  EXPECT_EQ(again["Stage"], 0);
  EXPECT_EQ(Exchange(player, "ResetHero", json::object())["Check"]["User"], "Error");
}

TEST_F(ServerAccount, MaintenanceAnOldBuildAndABlockStopTheLoginAndChangeNothing) {
  const Player player = NewGuest("phone");
  // A new day begins, so the next successful login should count as its first. The last check
  // relies on this.
  now += kDay;
  const int newer = options.settings.clientVersion + 1;
  const std::pair<Settings::Server, json> cases[] = {
      {{.maintenance = true}, {{"Maintenance", 1}, {"Version", 0}}},
      {{.lowestVersion = newer}, {{"Maintenance", 0}, {"Version", newer}}},
      {{.blockedAccounts = {player.account}}, {{"Maintenance", 0}, {"Version", 0}, {"User", "Block"}}},
  };
  for (const auto& [access, check] : cases) {
    server->SetAccess(access);
    // The whole reply is compared, so a stopped login must not carry any account data beside the
    // check.
    EXPECT_EQ(Exchange(player, "Login", LoginMembers("UUID", "phone")), json({{"Check", check}}));
  }
  // The block from the last case is still in force here, so that case has to stay last. It shows
  // that a block stops ordinary requests as well as logins.
  EXPECT_EQ(Exchange(player, "ResetHero", json::object())["Check"]["User"], "Block");
  server->SetAccess({});
  EXPECT_EQ(Snapshot(player)["FirstAccess"], 1) << "a stopped login must not use up the day's first";
}

TEST_F(ServerAccount, CanBePreparedWithTheSameChecksAsAWrite) {
  server->Administer([](AccountStore& accounts) {
    const int account = accounts.Create("UUID", "phone");
    accounts.SetStage(account, 120);
    accounts.SetHero(account, 55, 30);
    accounts.SetTowerParty(account, {55, -1, 0, -1});
    accounts.FinishTutorial(account, "GachaA");
    accounts.BeginDay(account);
  });
  // The unknown item 9999 makes the second call throw after the stage was already set to 7. The
  // stage of 120 found below shows that the whole call was undone, not just the failing line.
  EXPECT_THROW(server->Administer([](AccountStore& accounts) {
    accounts.SetStage(*accounts.Find("UUID", "phone"), 7);
    accounts.SetBalance(*accounts.Find("UUID", "phone"), 9999, 1);
  }),
               std::runtime_error);

  json snapshot = SignIn("phone", "UUID", "phone");
  EXPECT_EQ(snapshot["Stage"], 120);
  // Hero 55 comes after the three heroes that a new account starts with, hence index 3.
  EXPECT_EQ(snapshot["Hero"][3]["H_Lv"], 30);
  EXPECT_EQ(snapshot["T_HeroSlot0"], 55);
  EXPECT_EQ(snapshot["Tuto"][0]["TutoName"], "GachaA");
  // BeginDay has already used up the day's first access, so this login must not count as one.
  EXPECT_EQ(snapshot["FirstAccess"], 0);
}

}  // namespace
}  // namespace tenfold::server
