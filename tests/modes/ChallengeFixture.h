/*
 * Supplies the steps that the challenge tests share: entering with a rich account, opening a mode,
 * waiting for its outcome and losing in a chosen way. Enter has to come first, since the other
 * helpers work on the running game. Lose does not wait for the result, so that a test can
 * interfere before it asks for one.
 */
#pragma once

#include "battle/BattleFixture.h"
#include "core/sheets/CSVMgr.h"
#include "modes/shared/SideBattle.h"
#include "playtest/Challenges.h"

namespace tenfold {

/// The whole game on the road, for a strong player to whom every challenge is open.
class ChallengeFixture : public BattleFixture {
 protected:
  void Enter(const Preparation& more = nullptr) {
    Begin([&](server::AccountStore& store, int account) {
      // Runs before the test's own writes, so those have the last word on a value that both set.
      accounts::Rich(store, account);
      if (more) more(store, account);
    });
  }

  void Open(const std::string& entry) { OpenChallenge(*this, entry); }
  void WaitForResult() {
    WaitUntil([] { return Fight().IsDecided(); }, 200, "a result");
  }
  void WaitForControl(std::string_view path) {
    WaitUntil([path] { return screen::Reach(path).has_value(); }, 200, path);
  }
  void ComeBackTomorrow() {
    Leave(24);
    EnterStage();
    Tap("AttendanceMgr/Close");
  }

  enum class Loss { Wipe, TimeOut, Surrender };
  static constexpr Loss kLosses[] = {Loss::Wipe, Loss::TimeOut, Loss::Surrender};
  void Lose(Loss how) {
    WaitForFight();
    if (how == Loss::Surrender) return Tap("BottomUIMgr/Surrender");
    if (how == Loss::TimeOut) {
      Fight()._RemainTime = 0;
    } else {
      // Walks a copy, because a death can shrink the live list during the loop.
      for (const auto& hero : List(Units()._HeroList)) hero->ForceDie();
    }
  }

  static void FellEnemies() {
    for (const auto& enemy : Units().Enemies()) {
      enemy->_RemainHP = 0;
      enemy->DeadStart();
    }
  }

  // The reference cast throws std::bad_cast when the current battle is of another kind.
  static SideBattle& Fight() { return dynamic_cast<SideBattle&>(*Battle::Instance()); }
  static const CSVMgr& Sheets() { return *CSVMgr::Instance(); }
  static double Goal(GoalType type) { return Player().GetAchievementValue(AchieveType::Normal, type); }
  /// All balances but gold, which the road keeps paying, and the artifacts.
  static double Belongings() {
    double sum = Player().GetArtifactCnt();
    for (int item = 0; item < Sheets().GetItemCnt(); ++item) {
      if (item != PaymentType::Gold) sum += Player().GetResourceDivision(item);
    }
    return sum;
  }
};

}  // namespace tenfold
