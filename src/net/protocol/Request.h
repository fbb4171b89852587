#pragma once

#include <string>
#include <vector>

#include "host/platform/Json.h"
#include "net/protocol/NetworkMgr.h"

// What the sections of NetworkMgr share.

namespace tenfold::protocol {

using Members = std::vector<Json::Member>;

/// Which of the header members a request carries.
enum class Header {
  Device,   // "UUID"
  Server,   // and "Server"
  Account,  // and "IDX"
};

struct Request {
  std::string endpoint;
  Members members;
  /// A newer request with the same key replaces this one, so a request that adds or draws must have none.
  std::string key;
  NetworkMgr::Handler handler = nullptr;
  Header header = Header::Account;
};

/// Adds the header, ciphers the document and queues it.
void Send(Request request);
/// The same under the busy indicator, which the handler closes.
void SendAndWait(Request request);

/// Adds a member for each slot of a line-up: "HeroSlot0" to "HeroSlot3" for the prefix "HeroSlot".
void AddLineUp(Members& members, std::string_view prefix, const std::function<int(int slot)>& heroInSlot);

/// A member's text, such as a reply's "Result"; empty when it is absent.
std::string TextOrEmpty(const Json& data, std::string_view member);
/// A member that must name one of a sheet's rows, or none (-1) where that is allowed.
int SheetRowOf(const Json& value, int rowCount, bool allowNone = false);
int HeroOrNone(const Json& value);

void CloseBusy();

}  // namespace tenfold::protocol
