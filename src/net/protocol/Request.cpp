/*
 * Turns a Request into a single ciphered form field and hands it to NetworkMgr's list, and holds
 * the small readers and checks that the other protocol sections share. The header members are
 * added here at send time, so callers supply just their own.
 */
#include "net/protocol/Request.h"

#include "common/CryptUtil.h"
#include "common/Settings.h"
#include "core/device/PrefsMgr.h"
#include "core/popups/WaitingMgr.h"
#include "core/sheets/CSVMgr.h"
#include "host/platform/Device.h"
#include "host/platform/Format.h"
#include "host/runtime/Service.h"
#include "player/state/PlayerMgr.h"

namespace tenfold::protocol {

void Send(Request request) {
  Json document = Json::Object(std::move(request.members));
  document.Set("UUID", Service<Device>().Id());
  // These tests compare by order, so the enumerators of Header must stay sorted from least to
  // most: Device passes neither test, Server the first, Account both.
  if (request.header >= Header::Server) document.Set("Server", PrefsMgr::Instance()->GetLoginServer());
  if (request.header >= Header::Account) document.Set("IDX", PlayerMgr::Instance()->GetIDX());
  HttpForm form{{"Data", CryptUtil::AESEncryptString(document.Dump(), NetworkMgr::Instance()->_Key)}};
  NetworkMgr::Instance()->AddDatatList(
      {std::move(request.endpoint), std::move(form), std::move(request.key), request.handler});
}

void SendAndWait(Request request) {
  WaitingMgr::Instance()->Show();
  Send(std::move(request));
}

void AddLineUp(Members& members, std::string_view prefix, const std::function<int(int slot)>& heroInSlot) {
  for (int slot = 0; slot < kPartySize; ++slot) members.emplace_back(Format("{0}{1}", prefix, slot), heroInSlot(slot));
}

std::string TextOrEmpty(const Json& data, std::string_view member) {
  return data.Has(member) ? data.String(member) : "";
}

int SheetRowOf(const Json& value, int rowCount, bool allowNone) {
  const int row = value.AsInt();
  // With a rowCount of 4 the rows 0 to 3 are accepted, and -1 as well when allowNone is set.
  if (row >= rowCount || row < (allowNone ? -1 : 0)) ThrowNoSuchRow(row, rowCount);
  return row;
}

int HeroOrNone(const Json& value) { return SheetRowOf(value, CSVMgr::Instance()->GetHeroCnt(), true); }

void CloseBusy() { WaitingMgr::Instance()->Close(); }

}  // namespace tenfold::protocol
