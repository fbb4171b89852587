/*
 * Carries out the game's writes to its own account. The generic requests look up a Table that
 * permits the kind of write and pass the request on to it, while the rest name their table in code
 * or write through AccountStore. Rows are written under context.account, not under an account
 * taken from the request's members.
 */
#include "server/rules/Writes.h"

#include "server/AccountStore.h"
#include "server/rules/Mail.h"
#include "server/storage/Tables.h"

namespace tenfold::server {
namespace {

Json Store(Context& context, const Table& table, const Request& request) {
  table.Store(context.db, context.account, request);
  return Result("OK");
}

// A player who could move would take a guild's mastership along, and end each season in the weakest channel.
void RefuseChangeOfChannel(Context& context, const Request& request) {
  // The first choice passes because the channel is still kNoChannel, and sending the current
  // channel again passes too.
  if (context.Channel() != kNoChannel && context.Channel() != request.Int("Channel")) {
    throw Refusal(Refusal::kForbidden, "a channel is chosen only once");
  }
}

}  // namespace

Json UpdateTable(Context& context, const Request& request) {
  const Table& table = context.tables.For(request, Table::kUpdate);
  if (table.name == "T_Login") RefuseChangeOfChannel(context, request);
  return Store(context, table, request);
}

Json UpsertTable(Context& context, const Request& request) {
  return Store(context, context.tables.For(request, Table::kUpsert), request);
}

Json InsertTable(Context& context, const Request& request) {
  return Store(context, context.tables.For(request, Table::kInsert), request);
}

Json DeleteTable(Context& context, const Request& request) {
  // Mails are addressed by M_IDX and need the ownership check in DeleteMail, so they bypass the
  // generic delete.
  if (request.Text("Table") == "T_Mail") return DeleteMail(context, request);
  context.tables.For(request, Table::kDelete).Delete(context.db, context.account, request);
  return Result("OK");
}

Json UpsertResource(Context& context, const Request& request) {
  // The game merges a burst of changes into its last one, so only this sum is the balance that it holds.
  const double balance = request.Number("R_CntPrev") + request.Number("R_Cnt");
  AccountStore(context).SetBalance(context.account, request.Int("R_IDX"), balance);
  return Result("OK");
}

Json ResetResource(Context& context, const Request&) {
  AccountStore(context).SetBalance(context.account, kGold, 0);
  return Result("OK");
}

Json UpdateHero(Context& context, const Request& request) {
  // The table is fixed here, and its own access flags decide in Table::Store how the row is
  // written.
  return Store(context, context.tables.Named("T_Hero"), request);
}

Json ResetHero(Context& context, const Request&) {
  context.db.Run("UPDATE T_Hero SET H_Lv = 0 WHERE IDX = ?", context.account);
  return Result("OK");
}

Json UpdateArtifact(Context& context, const Request& request) {
  return Store(context, context.tables.Named("T_Artifact"), request);
}

Json UpdateFairy(Context& context, const Request& request) {
  // The request carries the whole album, so entries it leaves out are dropped. OR IGNORE lets an
  // entry listed twice pass.
  context.db.Run("DELETE FROM T_FairyAlbum WHERE IDX = ?", context.account);
  for (const int entry : request.Ints("FairyAlbums", Range::Rows(context.catalog.Rows("FairyAlbum")))) {
    context.db.Run("INSERT OR IGNORE INTO T_FairyAlbum VALUES (?, ?)", context.account, entry);
  }
  return Result("OK");
}

}  // namespace tenfold::server
