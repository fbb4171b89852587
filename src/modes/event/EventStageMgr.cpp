/*
 * Runs the event stage as a numbered sequence of phases. PlayPhase turns the current _Phase into
 * one step, which is the intro, a fight, a walk or the win, and Conclude opens the window of
 * pouches. The hero, enemy and HUD classes sit in the unnamed namespace, and the LayoutClass
 * constants tie each to a string name. The HUD's exit goes through Next, as a direct way out.
 */
#include "modes/event/EventStageMgr.h"

#include "battle/fighters/EnemyMgr.h"
#include "battle/fighters/HeroMgr.h"
#include "core/device/ResourceMgr.h"
#include "core/sheets/CSVMgr.h"
#include "host/platform/Format.h"
#include "host/runtime/markup/Binder.h"
#include "host/ui/Animator.h"
#include "host/ui/Label.h"
#include "modes/event/EventResultMgr.h"
#include "player/state/PlayerMgr.h"

namespace tenfold {
namespace {

// Between these two, even phases are fights and odd ones walks.
enum Phase { kIntro = 1, kWon = 11 };

class EventHeroMgr final : public HeroMgr {
  bool Speaks() const override { return false; }
};

/// It keeps pace with the party's best hero.
class EventEnemyMgr final : public EnemyMgr {
 public:
  void SetStatus() override {
    constexpr int kStagesPerGrade = 4000;
    // The base goes first, so that the level and grade written below are the ones that stay. At
    // stage 8000 the grade is 2.
    EnemyMgr::SetStatus();
    SetLevel(PlayerMgr::Instance()->GetBestHeroLvInParty());
    _Grade = PlayerMgr::Instance()->GetStageFull() / kStagesPerGrade;
  }
};

/// The top of the event stage: its name, the player, and the way out.
class EventUIMgr final : public SingleTon<EventUIMgr> {
 public:
  void Bind(Binder& layout) override {
    layout.Field("_LabelEpisode", _LabelEpisode);
    layout.Field("_LabelPlayer", _LabelPlayer);
    layout.Handler("Click_Exit", &EventUIMgr::Click_Exit);
  }

  void OnStart() override { SetScreen(); }

  void SetScreen() {
    constexpr int kEventStageText = 1804;
    _LabelEpisode[kFirstLine]->SetText(TextOf(kEventStageText));
    _LabelEpisode[kSecondLine]->SetText("");
    // The level is shown one higher than GetLv() returns: 41 appears as 42, on a line below "LV".
    _LabelPlayer[kLevel]->SetText(Format("LV\n{0}", PlayerMgr::Instance()->GetLv() + 1));
    _LabelPlayer[kName]->SetText(PlayerMgr::Instance()->_Name);
  }

 private:
  enum EpisodeLines { kFirstLine, kSecondLine, kLineCount };
  enum Labels { kLevel, kName, kLabelCount };

  void Click_Exit() {
    PlayClick();
    EventStageMgr::Instance()->Next();
  }

  Array<Ref<Label>, kLineCount> _LabelEpisode;
  Array<Ref<Label>, kLabelCount> _LabelPlayer;
};

const LayoutClass<EventStageMgr> kEventStageMgr("EventStageMgr");
const LayoutClass<EventHeroMgr> kEventHeroMgr("EventHeroMgr");
const LayoutClass<EventEnemyMgr> kEventEnemyMgr("EventEnemyMgr");
const LayoutClass<EventUIMgr> kEventUIMgr("EventUIMgr");

}  // namespace

void EventStageMgr::Bind(Binder& layout) { layout.Field("_Animator", _Animator); }

void EventStageMgr::OnStart() {
  constexpr float kZoneSpacing = 9.15f;
  SetSquareGrid(kZoneSpacing);
  // Set before SetHero, which takes both coordinates from it.
  _NextPosition = SavedCell();
  SetHero(_NextPosition.x, _NextPosition.y);
  RaiseCurtain();
}

// Phases 2, 4, 6, 8 and 10 are the five fights, and 3, 5, 7 and 9 the walks between them. The
// tests for 1 and 11 must come before the parity test, since both are odd and would otherwise
// count as walks.
void EventStageMgr::PlayPhase() {
  if (_Phase == kIntro) {
    // Returns at once, so ReadyStart does not wait for the clip; StopAnimator hides it later by
    // itself.
    PlayAnimator();
    ReadyStart();
  } else if (_Phase == kWon) {
    Finish(BattleResult::Success);
  } else if (_Phase % 2 == 0) {
    StartRoutine("SetEnemy", SetEnemy(kEventZones, 0));
  } else {
    MoveNext();
  }
}

void EventStageMgr::PlayAnimator() {
  _Animator->Owner().SetShown(true);
  RestartRoutine("StopAnimator", StopAnimator());
}

Routine EventStageMgr::StopAnimator() {
  co_await GameSeconds(_Animator->StateLength());
  _Animator->Owner().SetShown(false);
}

void EventStageMgr::Conclude() { EventResultMgr::Instance()->Show(); }

void EventStageMgr::Next() { FadeToStage(); }

}  // namespace tenfold
