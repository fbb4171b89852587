/*
 * Builds the table of tutorial chains, pairing each with a function that writes a fitting account
 * into the server's store. The first row leaves its account untouched. The others share one maker,
 * which turns a stage and a number of rebirths into level, heroes, party and balances.
 */
#include "playtest/Lessons.h"

#include "core/types/Items.h"

namespace tenfold {
namespace {

constexpr int kSummonedHero = 55;

Session::Preparation Traveller(int stage, int rebirths) {
  return [=](server::AccountStore& store, int account) {
    store.SetChannel(account, 1);
    store.BeginDay(account);
    store.Write(account, "T_Player", {{"Lv", 2 + 5 * rebirths}, {"Resurrection", rebirths}});
    if (rebirths > 0) store.SetStage(account, 50);
    store.SetStage(account, stage);
    for (int hero = 0; hero < 3; ++hero) store.SetHero(account, hero, rebirths > 0 ? 0 : stage);
    // Stage 10 itself does not count: Traveller(10, 0), whose chain includes GachaA, starts
    // without this hero, while Traveller(14, 0) has it. The party set below leaves it out either
    // way.
    if (stage > 10 || rebirths > 0) store.SetHero(account, kSummonedHero, 0);
    store.SetParty(account, {0, 1, 2, -1});
    store.SetBalance(account, PaymentType::Medal, 5);
    store.Write(account, "T_ChargedItem",
                {{"CI_IDX", ChargedItemType::RaidTicket}, {"CI_Cnt", 3}, {"CI_Time", Backend::kFirstMorning}});
    if (rebirths > 0) store.SetBalance(account, PaymentType::RebirthStone, 200);
  };
}

}  // namespace

std::vector<Lesson> Lessons() {
  return {
      {{"Attendance", "Fairy", "Party", "LvUp"}, [](server::AccountStore&, int) {}},
      {{"Boss"}, Traveller(9, 0)},
      {{"BossClear", "GachaA", "PartyB", "LvUpB"}, Traveller(10, 0)},
      {{"Temple"}, Traveller(14, 0)},
      {{"Resurrection"}, Traveller(50, 0)},
      {{"ResurrectionB", "Achieve", "GachaC"}, Traveller(0, 1)},
      {{"Dungeon"}, Traveller(0, 2)},
      {{"Raid"}, Traveller(0, 3)},
      {{"Tower"}, Traveller(0, 4)},
  };
}

}  // namespace tenfold
