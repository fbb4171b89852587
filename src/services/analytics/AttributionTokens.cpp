/*
 * Finds attribution codes in a sheet that is opened again on each call, either one code by its
 * report's name or the list of those marked as once-only.
 */
#include "services/analytics/AttributionTokens.h"

#include "common/SheetReader.h"
#include "host/platform/ResourceStore.h"
#include "host/runtime/Service.h"

namespace tenfold::analytics {
namespace {

// Must follow the order of the sheet's columns.
enum TokenColumn { kName, kToken, kOnceOnly };

SheetReader TokenList() {
  constexpr std::string_view kPath = "CSV/AttributionToken";
  // An absent sheet is read as empty text.
  return SheetReader(kPath, Service<ResourceStore>().Text(kPath).value_or(""));
}

}  // namespace

std::string AttributionToken(std::string_view name) {
  for (const SheetRow& row : TokenList()) {
    if (row.Text(kName) == name) return std::string(row.Text(kToken));
  }
  return {};
}

List<std::string> OnceOnlyTokens() {
  List<std::string> tokens;
  for (const SheetRow& row : TokenList()) {
    if (row.Int(kOnceOnly) != 0) tokens.emplace_back(row.Text(kToken));
  }
  return tokens;
}

}  // namespace tenfold::analytics
