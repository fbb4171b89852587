/*
 * Finds, creates, changes and deletes accounts through the database and tables of the context it
 * is given. Most setters only put together columns for Write, which checks that the account exists
 * and hands them to the named table as a request. Guilds, the calendar and mail go through the
 * functions of the game's own rules instead. No transaction is opened here: GameServer::Administer
 * wraps one around the whole work, so an exception undoes the earlier calls too.
 */
#include "server/AccountStore.h"

#include <fmt/format.h>

#include "server/rules/Calendar.h"
#include "server/rules/Context.h"
#include "server/rules/Guilds.h"
#include "server/rules/Login.h"
#include "server/rules/Mail.h"
#include "server/rules/Names.h"
#include "server/storage/Tables.h"

namespace tenfold::server {
namespace {

// The column names are the prefix and the slot, so "HeroSlot" gives "HeroSlot0", "HeroSlot1" and
// so on. The array holds four heroes, which kPartySize must not exceed.
AccountStore::Fields PartyFields(std::string_view prefix, const std::array<int, 4>& heroes) {
  AccountStore::Fields fields;
  for (int slot = 0; slot < kPartySize; ++slot) fields.emplace(fmt::format("{}{}", prefix, slot), heroes[slot]);
  return fields;
}

}  // namespace

std::optional<int> AccountStore::Find(std::string_view type, std::string_view id) {
  // The table holds a hash of the sign-in, so both the type and the id must be those given to
  // Create. Without a matching row the result is empty.
  return context_.db.Int("SELECT IDX FROM T_Login WHERE Login = ?", LoginHash(type, id));
}

int AccountStore::Create(std::string_view type, std::string_view id) {
  constexpr int kOpponentRefreshTicket = 1;
  const Catalog& catalog = context_.catalog;

  // This row comes first: it yields the account's number, which the rows below need, and Write
  // refuses an account that is not in "T_Login".
  const int account =
      *context_.db.Int("INSERT INTO T_Login (Login, FirstDay, LastLogin) VALUES (?, ?, ?) RETURNING IDX",
                       LoginHash(type, id), context_.now.Day(), context_.now.Seconds());
  // The first starter also takes the first party slot, so the catalog must list at least one.
  context_.db.Run("INSERT INTO T_Player (IDX, Name, HeroSlot0) VALUES (?, ?, ?)", account, DefaultName(account),
                  catalog.starters.front());
  for (const int hero : catalog.starters) SetHero(account, hero, 0);
  SetBalance(account, kGold, catalog.startingGold);
  Write(account, "T_ChargedItem",
        {{"CI_IDX", kOpponentRefreshTicket},
         {"CI_Cnt", catalog.ticketLimits.at(kOpponentRefreshTicket)},
         {"CI_Time", 0}});
  return account;
}

void AccountStore::Delete(int account) {
  // The guild is left first, while the account's own row is still there.
  WithdrawFromGuild(context_, account);
  context_.db.Run("DELETE FROM T_Login WHERE IDX = ?", account);
}

bool AccountStore::BeginDay(int account) { return TurnCalendar(context_, account); }

void AccountStore::Write(int account, std::string_view table, const Fields& fields) {
  if (!context_.db.Int("SELECT IDX FROM T_Login WHERE IDX = ?", account)) throw Refusal("no such account");
  Json members = Json::object();
  // Each value becomes a JSON number or a JSON text, according to what it holds. Whole numbers
  // arrive as doubles, since Value stores them so.
  for (const auto& [name, value] : fields) std::visit([&](const auto& held) { members[name] = held; }, value.held);
  context_.tables.Named(table).Store(context_.db, account, Request(std::move(members)));
}

void AccountStore::SetChannel(int account, int channel) { Write(account, "T_Login", {{"Channel", channel}}); }

void AccountStore::SetBalance(int account, int item, double amount) {
  Write(account, "T_Resource", {{"R_IDX", item}, {"R_Cnt", amount}});
}

void AccountStore::SetStage(int account, int stage) {
  constexpr int kBestStage = 7;
  Write(account, "T_Player", {{"Stage", stage}});
  Write(account, "T_AchievementValue", {{"A_Category", kPermanentGoals}, {"A_Type", kBestStage}, {"A_Value", stage}});
}

void AccountStore::SetHero(int account, int hero, int level) {
  const Catalog::Hero& row = context_.catalog.heroes.at(hero);
  SetHero(account, hero, level, row.grade, row.awaken);
}

void AccountStore::SetHero(int account, int hero, int level, int grade, int awaken) {
  Write(account, "T_Hero", {{"H_IDX", hero}, {"H_Lv", level}, {"H_Grade", grade}, {"H_Awaken", awaken}, {"H_Log", -1}});
}

void AccountStore::SetParty(int account, const std::array<int, 4>& heroes) {
  Write(account, "T_Player", PartyFields("HeroSlot", heroes));
}

void AccountStore::SetTowerParty(int account, const std::array<int, 4>& heroes) {
  // Both parties are kept in "T_Player", and only the prefix tells their columns apart.
  Write(account, "T_Player", PartyFields("T_HeroSlot", heroes));
}

void AccountStore::SetArenaStanding(int account, const std::array<int, 4>& heroes, int score, int wins, int fights) {
  Fields fields = PartyFields("C_HeroSlot", heroes);
  fields.insert({{"C_Score", score}, {"C_Win", wins}, {"C_Cnt", fights}});
  Write(account, "T_Colosseum", fields);
}

void AccountStore::AddArtifact(int account, int type, bool equipped, int enchant, int awaken) {
  // Numbers count up within one account: the first artifact gets 0, and after 0, 1 and 4 comes 5.
  // Gaps are not filled.
  const int id = *context_.db.Int("SELECT coalesce(max(A_IDX) + 1, 0) FROM T_Artifact WHERE IDX = ?", account);
  Write(account, "T_Artifact",
        {{"A_IDX", id},
         {"A_Type", type},
         {"A_Enchant", enchant},
         {"A_Awaken", awaken},
         {"A_Equip", equipped ? 1 : 0},
         {"A_Log", 0}});
}

void AccountStore::FinishTutorial(int account, std::string_view name) {
  Write(account, "T_Tutorial", {{"TutoName", name}});
}

void AccountStore::SendMail(int account, int title, int body, int itemType, int itemId, int amount) {
  DeliverMail(context_, account,
              Request({{"M_Type", 0},
                       {"M_Name", title},
                       {"M_Info", body},
                       {"M_ItemType", itemType},
                       {"M_ItemIDX", itemId},
                       {"M_ItemValue", amount}}));
}

int AccountStore::CountMail(int account, int itemType, int itemId, int amount) {
  // A count returns one row even when nothing matches, so there is always a value to take, 0 at
  // the least. A mail counts only if type, item and amount all agree: with two mails of 50 and one
  // of 100, asking for 50 gives 2.
  return *context_.db.Int(
      "SELECT count(*) FROM T_Mail WHERE IDX = ? AND M_ItemType = ? AND M_ItemIDX = ? AND M_ItemValue = ?", account,
      itemType, itemId, amount);
}

}  // namespace tenfold::server
