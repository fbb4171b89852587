/*
 * Pictures the player's own screens in one long run on a single account: profile, rebirth skills,
 * attendance, level-ups, rebirth and the reward for time away. Experience and attendance are set
 * through the managers instead of being played for, and each part closes its screens before the
 * next begins.
 */
#include "battle/field/Battle.h"
#include "core/sheets/CSVMgr.h"
#include "player/state/PlayerMgr.h"
#include "playtest/Tour.h"

namespace tenfold {
namespace {

const TourStop kPlayer("player", [](Tour& tour) {
  tour.Begin([](server::AccountStore& store, int account) {
    accounts::Rich(store, account);
    store.Write(account, "T_PlayerSkill", {{"S_IDX", 2}, {"S_Enchant", 140}});
    store.Write(account, "T_PlayerSkill", {{"S_IDX", 3}, {"S_Enchant", 39}});
  });
  tour.Tap("TopBar/Profile");
  tour.Shot("profile");
  tour.Back();

  tour.Tap("TopBar/RebirthSkills");
  tour.Shot("rebirth-skills");
  tour.Tap("ResurrectionMgr/Premium");
  tour.Shot("rebirth-skills-premium");
  tour.Back();

  PlayerMgr::Instance()->SetAttendance(9);
  tour.Tap("TopBar/Menu");
  tour.Tap("SideMenu/Attendance");
  tour.Shot("attendance");
  tour.Back();

  // Granting the whole need is enough for a level, whatever experience the account already had.
  PlayerMgr::Instance()->AddEXP(CSVMgr::Instance()->GetPlayerNeedExp());
  tour.Shot("level-up");
  tour.Back();
  tour.Tap("BottomUIMgr/Party0");
  PlayerMgr::Instance()->AddEXP(CSVMgr::Instance()->GetPlayerNeedExp());
  tour.Shot("level-up-over-growth");
  tour.Back();
  tour.Back();
  // The kill experience is credited as the stage is left, under the cover between stages.
  Battle::Instance()->SetData(Battle::kExperience, CSVMgr::Instance()->GetPlayerNeedExp());
  // The experience and the result must both be in place before NextStage, which leaves the stage
  // they belong to.
  Battle::Instance()->_Result = BattleResult::Success;
  Battle::Instance()->NextStage();
  tour.WaitUntil([] { return screen::Shows("LvUPEffectMgr/LevelUp"); }, 10, "the level-up notice");
  // The wait has just seen the notice, so the picture is taken without further delay.
  tour.Shot("level-up-next-stage", 0);
  tour.Back();

  tour.Tap("BottomUIMgr/Rebirth");
  tour.Shot("rebirth");
  tour.Tap("RebirthMgr/PaidRebirth");
  tour.Shot("rebirth-confirm");
  tour.Tap("TwoButtonMgr/OK");
  tour.Shot("reborn");
  tour.Tap("OneButtonMgr/OK");

  // The work is started before leaving, so that it spans the absence.
  PlayerMgr::Instance()->StartFairyWork();
  tour.Leave(8.5);
  tour.LogIn();
  tour.Shot("offline-greeting");
  tour.Tap("OfflineRewardText/Next");
  tour.Shot("offline-reward");
});

}  // namespace
}  // namespace tenfold
