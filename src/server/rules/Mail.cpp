/*
 * Delivers, changes, deletes and lists the mails in T_Mail. Requests that name a mail by M_IDX go
 * through OwnMail, which refuses before the statement runs if the mail belongs to someone else;
 * listing also clears out what has expired.
 */
#include "server/rules/Mail.h"

namespace tenfold::server {
namespace {

// The request's mail id. A mail that is already gone passes, and the statement that follows finds no row.
int OwnMail(Context& context, const Request& request) {
  const int mail = request.Int("M_IDX");
  if (context.db.Int("SELECT IDX FROM T_Mail WHERE M_IDX = ?", mail).value_or(context.account) != context.account) {
    throw Refusal(Refusal::kForbidden, "the mail is another account's");
  }
  return mail;
}

}  // namespace

// The recipient is a parameter of its own and need not be the context's account. M_Time holds the
// expiry, not the time of sending: now plus 30 * 86400 = 2592000 seconds.
void DeliverMail(Context& context, int account, const Request& mail) {
  constexpr int kLifetimeDays = 30;
  constexpr Range kItemTypes{kNone, 7};
  // Read ahead of the insert because the type decides which M_ItemIDX values are accepted.
  const int itemType = mail.Int("M_ItemType", kItemTypes);
  context.db.Run(
      "INSERT INTO T_Mail (IDX, M_Type, M_Name, M_Info, M_Time, M_ItemType, M_ItemIDX, M_ItemValue) "
      "VALUES (?, ?, ?, ?, ?, ?, ?, ?)",
      account, mail.Int("M_Type"), mail.Int("M_Name"), mail.Int("M_Info"),
      context.now.Seconds() + kLifetimeDays * kSecondsPerDay, itemType,
      mail.Int("M_ItemIDX", context.catalog.AttachmentIds(itemType)), mail.Int("M_ItemValue", kNotNegative));
}

Json InsertMail(Context& context, const Request& request) {
  DeliverMail(context, context.account, request);
  return Result("OK");
}

Json UpdateMail(Context& context, const Request& request) {
  if (request.Text("Table") != "T_Mail") throw Refusal("the table is not T_Mail");
  context.db.Run("UPDATE T_Mail SET M_ItemValue = ? WHERE M_IDX = ?", request.Int("M_ItemValue", kNotNegative),
                 OwnMail(context, request));
  return Result("OK");
}

Json DeleteMail(Context& context, const Request& request) {
  context.db.Run("DELETE FROM T_Mail WHERE M_IDX = ?", OwnMail(context, request));
  return Result("OK");
}

Json SelectMail(Context& context, const Request& request) {
  // Clears expired mails of every M_Type, though the reply lists only one type. A mail whose
  // M_Time equals the current second is still kept.
  context.db.Run("DELETE FROM T_Mail WHERE IDX = ? AND M_Time < ?", context.account, context.now.Seconds());
  return {{"Mail", context.db.Rows("SELECT M_IDX, M_Name, M_Info, M_Time, M_ItemType, M_ItemIDX, M_ItemValue "
                                   "FROM T_Mail WHERE IDX = ? AND M_Type = ? ORDER BY M_IDX",
                                   context.account, request.Int("M_Type"))}};
}

}  // namespace tenfold::server
