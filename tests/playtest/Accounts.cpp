/*
 * Fills accounts in the server's store with known states for a session to start from. Rich starts
 * from Settled and then sets levels, heroes, parties, balances, artifacts and mail. Its values are
 * computed from indices and not drawn at random, so each run gets the same account.
 */
#include "playtest/Accounts.h"

#include "core/types/Items.h"

namespace tenfold::accounts {

void Settled(server::AccountStore& store, int account) {
  store.SetChannel(account, 1);
  store.BeginDay(account);
  for (const char* tutorial :
       {"Attendance", "Fairy", "Party", "LvUp", "Boss", "BossClear", "GachaA", "PartyB", "LvUpB", "Temple",
        "Resurrection", "ResurrectionB", "Achieve", "GachaC", "Dungeon", "Raid", "Tower"}) {
    store.FinishTutorial(account, tutorial);
  }
}

void Rich(server::AccountStore& store, int account) {
  constexpr int kOwnableHeroes = 56;
  constexpr int kItems = 74;
  constexpr int kArtifactTypes = 139;
  constexpr int kAttendanceTitleText = 1084;
  constexpr int kAttendanceBodyText = 1085;

  Settled(store, account);
  store.Write(account, "T_Player", {{"Name", "Wayfarer"}, {"Lv", 44}, {"Resurrection", 6}, {"FairyLv", 40}});
  store.SetStage(account, 62);

  // The first four heroes, who also form both parties, get levels 150, 157, 164 and 171. Of the
  // others, 4, 9, 14 and so on are left unowned, and the rest spread over levels 0 to 89: hero 7
  // gets 91 % 90 = 1.
  for (int hero = 0; hero < kOwnableHeroes; ++hero) {
    if (hero < 4) {
      store.SetHero(account, hero, 150 + 7 * hero, 2, 3);
    } else if (hero % 5 != 4) {
      store.SetHero(account, hero, hero * 13 % 90);
    }
  }
  store.SetParty(account, {0, 1, 2, 3});
  store.SetTowerParty(account, {0, 1, 2, 3});

  // Scatters the balances below 160, so item 10 gets 370 % 160 = 50. 37 and 160 share no factor,
  // so no two of these items get the same amount.
  for (int item = PaymentType::AttackStone; item < kItems; ++item) store.SetBalance(account, item, item * 37 % 160);
  for (int item = PaymentType::FreeCash; item <= PaymentType::Crystal; ++item) store.SetBalance(account, item, 48'250);
  store.SetBalance(account, PaymentType::Gold, 7.5e15);
  for (int type = 0; type < kArtifactTypes; type += 4) store.AddArtifact(account, type, type < 12, type % 3);

  store.SendMail(account, kAttendanceTitleText, kAttendanceBodyText, ItemType::Goods, PaymentType::FreeCash, 100);
  store.SendMail(account, kAttendanceTitleText, kAttendanceBodyText, ItemType::Artifact, 7, 1);
}

}  // namespace tenfold::accounts
