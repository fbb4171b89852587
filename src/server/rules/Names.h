#pragma once

#include <string>
#include <string_view>

namespace tenfold::server {

struct Catalog;

// As many letters as the game's name fields take.
inline constexpr int kLongestPlayerName = 12;
inline constexpr int kLongestGuildName = 20;

/// The name that a new account gets.
std::string DefaultName(int account);

/// What keeps `name` from being shown to other players, or empty when nothing does. These are the rules of the game's
/// name fields (a letter that is not a space, at most `longest` letters, nothing below a space, not a banned word),
/// and no character that hides or disguises a name: other control characters, zero-width and direction marks.
std::string NameFault(const Catalog& catalog, std::string_view name, int longest);

/// The same for the name of the player `account`, which may also not look like another account's default name.
std::string PlayerNameFault(const Catalog& catalog, std::string_view name, int account);

}  // namespace tenfold::server
