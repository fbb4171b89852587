#pragma once

#include <string>
#include <string_view>

namespace tenfold {

// As many letters as the game's name fields take.
inline constexpr int kLongestPlayerName = 12;
inline constexpr int kLongestGuildName = 20;

/// The name that a new account gets: "Wayfarer" and the account's number.
std::string DefaultName(int account);

/// What keeps `name` from being shown to other players, or empty when nothing does: it is not UTF-8, has nothing but
/// spaces and combining marks, has more than `longest` letters, or has a letter that draws nothing or is not a letter
/// at all. Those are, by the character database, default-ignorable code points (fillers, joiners, variation
/// selectors), controls, format characters, line and paragraph separators, unassigned, private-use and surrogate code
/// points, and besides them the blank braille pattern. Banned words are for the caller to check.
std::string NameFault(std::string_view name, int longest);

/// Whether `name` looks like the default name of an account other than `account`: whether, past the spaces round it,
/// after compatibility normalisation and case folding, with every decimal digit read as its value, and without
/// combining marks, it has the confusable skeleton of "Wayfarer" and a number. A text that is not UTF-8 looks like
/// nothing.
bool LooksLikeAnotherAccountsDefaultName(std::string_view name, int account);

/// `text` without control characters and without the marks that change the direction of what follows them, for free
/// text that others see. Text that is not UTF-8 loses its ill-formed bytes too.
std::string WithoutControls(std::string_view text);

}  // namespace tenfold
