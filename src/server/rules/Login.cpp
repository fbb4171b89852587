/*
 * Signs accounts in, ties each to the device that signed in last, and gathers the state a game
 * loads at login. SignIn resolves a request to an account and records the sender as its device;
 * Authenticate accepts requests from that device alone and tells a displaced device from an
 * unknown one. Login and Out work on the account already set in the context.
 */
#include "server/rules/Login.h"

#include <fmt/format.h>

#include <algorithm>

#include "common/CryptUtil.h"
#include "server/AccountStore.h"
#include "server/rules/Arena.h"
#include "server/rules/Calendar.h"
#include "server/rules/Seasons.h"

namespace tenfold::server {
namespace {

constexpr Range kIdentifierLength{1, 512};
constexpr std::string_view kGuest = "UUID";
constexpr std::string_view kLoginTypes[] = {kGuest, "GPGS", "Apple", "Facebook"};

// The snapshot's lists; each holds the account's rows in the order they were added.
constexpr struct {
  // The member is the key in the reply, and the column names become the keys of each row's object.
  const char *member, *table, *columns;
} kLists[] = {
    {"Resource", "T_Resource", "R_IDX, R_Cnt"},
    {"Hero", "T_Hero", "H_IDX, H_Lv, H_Grade, H_Awaken"},
    {"Artifact", "T_Artifact", "A_IDX, A_Type, A_Enchant, A_Awaken, A_Equip"},
    {"FairyAlbum", "T_FairyAlbum", "F_IDX"},
    {"PlayerSkill", "T_PlayerSkill", "S_IDX, S_Enchant"},
    {"Tuto", "T_Tutorial", "TutoName"},
    {"Connection", "T_Connection", "C_IDX"},
    {"Secret_Store", "T_SecretStore", "S_Tab, Num, S_Num, S_Limit, S_Cnt"},
    {"DungeonE", "T_Dungeone", "D_ContentType, D_EntranceCount, D_BuyCount"},
    {"ResetItem", "T_ResetItem", "RI_IDX, RI_Value"},
    {"StoreDaily", "T_StoreDaily", "PackageID, SD_Cnt"},
    {"AchievementChecker", "T_AchievementChecker", "A_Category, A_Num, A_Checker"},
    {"AchievementValue", "T_AchievementValue", "A_Category, A_Type, A_Value"},
    {"EventValue", "T_EventValue", "E_Type, E_Value"},
    {"EventCheck", "T_EventCheck", "E_IDX, E_Check"},
    {"ExplorationTime", "T_ExplorationTime", "ET_IDX, ET_Time"},
    {"ExplorationHero", "T_ExplorationHero", "EH_IDX, EH_Hero"},
};

// The prefix sets device hashes apart from sign-in hashes, so one UUID gives different values in
// Device and Login.
std::string DeviceHash(const Request& request) {
  return CryptUtil::Sha256Hex("device\n" + request.Text("UUID", kIdentifierLength));
}

int AccountOf(Context& context, const Request& request) {
  const std::string type = request.Text("Type");
  const std::string id = request.Text("ID", kIdentifierLength);
  if (std::ranges::count(kLoginTypes, type) == 0) throw Refusal("no such login type");

  AccountStore accounts(context);
  if (const std::optional<int> known = accounts.Find(type, id)) return *known;
  // The length of UUID needs no second check here, because SignIn calls DeviceHash first.
  const std::optional<int> guest = accounts.Find(kGuest, request.Text("UUID"));
  if (!guest || type == kGuest) return accounts.Create(type, id);
  // Linking has no request of its own: a new sign-in takes over the guest account of its device.
  context.db.Run("UPDATE T_Login SET Login = ? WHERE IDX = ?", LoginHash(type, id), *guest);
  // The row keeps its IDX, so everything stored under the guest account stays with the player.
  return *guest;
}

}  // namespace

std::string LoginHash(std::string_view type, std::string_view id) {
  return CryptUtil::Sha256Hex(fmt::format("{}\n{}", type, id));
}

int SignIn(Context& context, const Request& request) {
  const std::string device = DeviceHash(request);
  const int account = AccountOf(context, request);
  // Must precede the update below, which overwrites the old Device that this copies. A sign-in
  // from the same device selects no row.
  context.db.Run("INSERT OR IGNORE INTO T_Displaced SELECT IDX, Device FROM T_Login WHERE IDX = ? AND Device != ?",
                 account, device);
  context.db.Run("UPDATE T_Login SET Device = ?, LastLogin = ? WHERE IDX = ?", device, context.now.Seconds(), account);
  return account;
}

int Authenticate(Context& context, const Request& request) {
  const std::string device = DeviceHash(request);
  const int account = request.Int("IDX");
  // A match gives an optional holding 1, a mismatch an empty one. This test comes first because a
  // device that was displaced and then signed in again may still have its row in T_Displaced.
  if (context.db.Int("SELECT 1 FROM T_Login WHERE IDX = ? AND Device = ?", account, device)) return account;
  const bool displaced =
      context.db.Int("SELECT 1 FROM T_Displaced WHERE IDX = ? AND Device = ?", account, device).has_value();
  throw Denial(displaced ? "Overlap" : "Error");
}

Json Login(Context& context, const Request&) {
  // Runs before the reads below, so that whatever it changes in the database shows in the
  // snapshot.
  const bool firstOfTheDay = TurnCalendar(context, context.account);

  Json snapshot = context.db.Row("SELECT * FROM T_Player WHERE IDX = ?", context.account);
  snapshot["Channel"] = context.Channel();
  snapshot["FirstAccess"] = firstOfTheDay ? 1 : 0;
  // If the member is absent, push_back turns the null into an array, giving [{"ColosseumNum":
  // week}].
  snapshot["Version"].push_back(Json{{"ColosseumNum", CurrentSeason(context)}});
  for (const auto& [member, table, columns] : kLists) {
    snapshot[member] =
        context.db.Rows(fmt::format("SELECT {} FROM {} WHERE IDX = ? ORDER BY rowid", columns, table), context.account);
  }
  // Members of the same name are overwritten, so these two calls win over the player's columns and
  // the lists.
  snapshot.update(ArenaMembers(context));
  snapshot.update(CalendarMembers(context));
  return snapshot;
}

Json Out(Context& context, const Request&) {
  AccountStore(context).Delete(context.account);
  return Result("OK");
}

}  // namespace tenfold::server
