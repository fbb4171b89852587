/*
 * Adds the server's banned words and default-name rule to the shared name check, reporting the
 * first fault found.
 */
#include "server/rules/Names.h"

#include "server/content/Catalog.h"

namespace tenfold::server {

std::string NameFault(const Catalog& catalog, std::string_view name, int longest) {
  // The qualifier is needed: a bare NameFault would find this namespace's own function.
  std::string fault = tenfold::NameFault(name, longest);
  // Only a name that equals a banned word as a whole is caught, not one that contains it.
  if (fault.empty() && catalog.bannedWords.contains(std::string(name))) fault = "is a banned word";
  return fault;
}

std::string PlayerNameFault(const Catalog& catalog, std::string_view name, int account) {
  std::string fault = NameFault(catalog, name, kLongestPlayerName);
  if (fault.empty() && LooksLikeAnotherAccountsDefaultName(name, account)) {
    fault = "looks like another account's default name";
  }
  return fault;
}

}  // namespace tenfold::server
