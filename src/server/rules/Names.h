#pragma once

#include <string>
#include <string_view>

#include "common/NameRules.h"

namespace tenfold::server {

struct Catalog;

/// What keeps `name` from being shown to other players, or empty when nothing does: the rule of the game's name fields
/// (NameFault), and not a banned word.
std::string NameFault(const Catalog& catalog, std::string_view name, int longest);

/// The same for the name of the player `account`, which may also not look like another account's default name.
std::string PlayerNameFault(const Catalog& catalog, std::string_view name, int account);

}  // namespace tenfold::server
