/*
 * Maps each request path to the function that answers it and to the way its account is found.
 * FindEndpoint returns the matching entry, whose `answer` takes the context and the request and
 * gives the reply's data. Supporting another path takes one more entry in the table.
 */
#include "server/protocol/Endpoints.h"

#include <algorithm>

#include "server/rules/Arena.h"
#include "server/rules/Calendar.h"
#include "server/rules/Coupons.h"
#include "server/rules/Gacha.h"
#include "server/rules/GuildLists.h"
#include "server/rules/Guilds.h"
#include "server/rules/Login.h"
#include "server/rules/Mail.h"
#include "server/rules/Rankings.h"
#include "server/rules/Writes.h"

namespace tenfold::server {
namespace {

// An entry without a third value gets Caller::LoggedIn from Endpoint's default, so one that is to
// answer before login must say so, as Time and Login do.
constexpr Endpoint kEndpoints[] = {
    {"/Time.php", Time, Caller::Anyone},
    {"/Login.php", Login, Caller::SigningIn},
    {"/Out.php", Out},

    {"/UpdateTable.php", UpdateTable},
    {"/UpsertTable.php", UpsertTable},
    {"/InsertTable.php", InsertTable},
    {"/DeleteTable.php", DeleteTable},
    {"/UpsertResource.php", UpsertResource},
    {"/ResetResource.php", ResetResource},
    {"/UpdateHero.php", UpdateHero},
    {"/ResetHero.php", ResetHero},
    {"/UpdateArtifact.php", UpdateArtifact},
    {"/UpdateFairy.php", UpdateFairy},

    {"/InsertMail.php", InsertMail},
    {"/UpdateMail.php", UpdateMail},
    {"/SelectMail.php", SelectMail},
    {"/SelectGacha.php", SelectGacha},
    {"/CheckCoupon.php", CheckCoupon},

    {"/CheckColosseum.php", CheckColosseum},
    {"/UpdateColosseum.php", UpdateColosseum},
    {"/SelectOpponent.php", SelectOpponent},
    {"/SelectRanking.php", SelectRanking},

    {"/SelectGuild.php", SelectGuild},
    {"/SelectGuildInfo.php", SelectGuildInfo},
    {"/CreateGuild.php", CreateGuild},
    {"/UpdateGuild.php", UpdateGuild},
    {"/UpdateGuildName.php", UpdateGuildName},
    {"/DeleteGuild.php", DeleteGuild},
    {"/JoiningGuild.php", JoiningGuild},
    {"/SecessionGuild.php", SecessionGuild},
    {"/UpdateGuildMember.php", UpdateGuildMember},
};

}  // namespace

// The reference stays valid for the whole run, as the table is a constant of static lifetime.
const Endpoint& FindEndpoint(std::string_view path) {
  // Compares whole paths exactly: "/time.php" or "/Time.php/" finds nothing and is refused below.
  const auto* endpoint = std::ranges::find(kEndpoints, path, &Endpoint::path);
  if (endpoint == std::end(kEndpoints)) throw Refusal(Refusal::kNotFound, "no such endpoint");
  return *endpoint;
}

}  // namespace tenfold::server
