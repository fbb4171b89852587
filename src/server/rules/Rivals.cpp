/*
 * Fills each channel with catalog-driven rival accounts and renews them for each season.
 * SettleChannel creates an account, puts it in its channel and guild, and then calls Refresh;
 * RefreshRivals later calls Refresh again on the same accounts. Refresh replaces heroes and
 * artifacts and draws new scores with the context's randomness, so repeated calls do not pile up
 * equipment.
 */
#include "server/rules/Rivals.h"

#include <fmt/format.h>

#include <algorithm>

#include "server/AccountStore.h"
#include "server/rules/Guilds.h"

namespace tenfold::server {
namespace {

// Strays by up to a sixth: 60 gives a spread of 10 and a roll between 50 and 70. Below 6 the
// integer division gives 0, and the value does not vary.
int Vary(Context& context, int typical) {
  const int spread = typical / 6;
  return context.Roll(typical - spread, typical + spread);
}

// Up to `count` different random positions among the rows that fit.
std::vector<int> PickRows(Context& context, const auto& rows, int count, auto fits) {
  std::vector<int> picked;
  for (int row = 0; row < std::ssize(rows); ++row) {
    if (fits(rows[row])) picked.push_back(row);
  }
  // Shuffling all candidates before cutting the list gives each the same chance and rules out
  // repeats. If fewer than the count fit, all of them are returned.
  std::ranges::shuffle(picked, context.random);
  picked.resize(std::min<size_t>(picked.size(), count));
  return picked;
}

// Replaces the account's heroes with random ones from the catalog and returns their ids, which are
// rows of the hero list, as the party.
std::array<int, kPartySize> RecruitParty(Context& context, int account, const Catalog::Rival& rival) {
  const auto& heroes = context.catalog.heroes;
  const std::vector<int> picked = PickRows(context, heroes, rival.heroes, [&](const Catalog::Hero& hero) {
    return hero.ownable && hero.awaken <= rival.awaken;
  });
  context.db.Run("DELETE FROM T_Hero WHERE IDX = ?", account);
  for (const int id : picked) {
    const Catalog::Hero& hero = heroes[id];
    // The rival's grade is capped at the hero's maximum but never drops below the hero's own. For
    // a hero of grade 2 with maximum 5, a rival grade of 7 gives 5 and one of 1 gives 2. Awakening
    // follows the same rule.
    AccountStore(context).SetHero(account, id, rival.stage, std::max(hero.grade, std::min(rival.grade, hero.maxGrade)),
                                  std::max(hero.awaken, std::min(rival.awaken, hero.maxAwaken)));
  }
  // Slots beyond the picked heroes stay kNone. The copy relies on rival.heroes being no more than
  // kPartySize.
  std::array<int, kPartySize> party{kNone, kNone, kNone, kNone};
  std::ranges::copy(picked, party.begin());
  return party;
}

void Equip(Context& context, int account, const Catalog::Rival& rival) {
  const auto& artifacts = context.catalog.artifacts;
  const auto fits = [&](const Catalog::Artifact& artifact) { return artifact.grade <= rival.grade; };
  context.db.Run("DELETE FROM T_Artifact WHERE IDX = ?", account);
  for (const int type : PickRows(context, artifacts, rival.artifacts, fits)) {
    AccountStore(context).AddArtifact(account, type, /*equipped=*/true,
                                      std::min(rival.enchant, artifacts[type].maxEnchant), artifacts[type].awaken);
  }
}

void Refresh(Context& context, int account, const Catalog::Rival& rival) {
  constexpr int kScorePerWin = 13;
  AccountStore accounts(context);
  // Levels are rows of Player_Lv, so the last row is the highest level a rival can have.
  const int level = std::min(rival.level, context.catalog.Rows("Player_Lv") - 1);
  const int fairy = context.Roll(0, context.catalog.Rows("FairyAlbum") - 1);
  const int points = Vary(context, rival.points);
  accounts.Write(account, "T_Player",
                 {{"Name", std::string_view(rival.name)},
                  {"Lv", level},
                  {"Resurrection", rival.rebirths},
                  {"Fairy", fairy},
                  {"BattlePoint", points},
                  {"GuildPoint", points}});
  accounts.SetStage(account, rival.stage);
  // The guild receives the same points as the player row. Membership has to be set before this,
  // which is why SettleChannel joins the guild first.
  AddGuildPoints(context, account, points);

  const auto party = RecruitParty(context, account, rival);
  const int score = Vary(context, rival.score);
  const int wins = score / kScorePerWin;
  accounts.SetParty(account, party);
  // Keeps the record plausible: a score of 130 makes 10 wins, and the fights are those 10 plus a
  // roll between 1 and 6, so at least one was lost.
  accounts.SetArenaStanding(account, party, score, wins, wins + context.Roll(1, wins / 2 + 1));
  Equip(context, account, rival);
  context.db.Run("UPDATE T_Login SET LastLogin = ? WHERE IDX = ?", context.now.Seconds(), account);
}

// Their guilds are public, since no rival would ever approve an applicant.
int FoundGuild(Context& context, int channel, const Catalog::RivalGuild& guild) {
  // RETURNING hands back the new guild's index. A failed insert throws, so the result can be
  // dereferenced.
  return *context.db.Int(
      "INSERT INTO T_Guild (Channel, G_Name, G_Info, G_Public, G_Limit, G_Emblem0, G_Emblem1, G_Color0, G_Color1) "
      "VALUES (?, ?, ?, 0, ?, ?, ?, ?, ?) RETURNING G_IDX",
      channel, guild.name, guild.info, guild.levelLimit, guild.emblem0, guild.emblem1, guild.color0, guild.color1);
}

void SettleChannel(Context& context, int channel) {
  const Catalog& catalog = context.catalog;
  std::map<int, int> founded;  // row of the rival guilds to guild index
  for (int row = 0; row < std::ssize(catalog.rivals); ++row) {
    const Catalog::Rival& rival = catalog.rivals[row];
    // Channel and row make the id distinct, as in "2/5". The type "Rival" is not among the login
    // types that SignIn accepts.
    const int account = AccountStore(context).Create("Rival", fmt::format("{}/{}", channel, row));
    context.db.Run("UPDATE T_Login SET Channel = ?, Rival = ? WHERE IDX = ?", channel, row, account);
    if (rival.guild != kNone) {
      // The first rival in catalog order to name a guild founds it and becomes its master; later
      // ones join as members.
      const bool first = !founded.contains(rival.guild);
      if (first) founded[rival.guild] = FoundGuild(context, channel, catalog.rivalGuilds[rival.guild]);
      SetMembership(context, account, founded[rival.guild], first ? Grade::Master : Grade::Member);
    }
    Refresh(context, account, rival);
  }
}

}  // namespace

void SettleRivals(Context& context) {
  for (int channel = 1; channel <= context.catalog.channels; ++channel) {
    // A channel that already has any rival is left alone, so calling this at each start adds
    // nothing twice.
    if (!context.db.Int("SELECT 1 FROM T_Login WHERE Channel = ? AND Rival NOT NULL LIMIT 1", channel))
      SettleChannel(context, channel);
  }
}

void RefreshRivals(Context& context) {
  const auto& rivals = context.catalog.rivals;
  // The comparison drops players, whose Rival is NULL, as well as rivals whose row the catalog no
  // longer has.
  for (const Json& login :
       context.db.Rows("SELECT IDX, Rival FROM T_Login WHERE Rival < ? ORDER BY IDX", rivals.size())) {
    Refresh(context, login["IDX"], rivals[login["Rival"]]);
  }
}

}  // namespace tenfold::server
