/*
 * Draws the names, fairies, health and clock of a running arena match. OnStart takes hold of the
 * match, writes what stays the same, and starts two routines that poll it: the clock once a second
 * and the health five times a second, both in game time. Nothing is pushed from the match, so a
 * change shows at the next poll.
 */
#include "core/device/ResourceMgr.h"
#include "host/platform/Format.h"
#include "host/runtime/markup/Binder.h"
#include "host/ui/Gauge.h"
#include "host/ui/Label.h"
#include "host/ui/Sprite.h"
#include "modes/arena/ColosseumMgr.h"
#include "player/state/PlayerMgr.h"

namespace tenfold {
namespace {

/// The top of an arena match: each side's name, fairy and health, with the clock between them.
class ColosseumUIMgr final : public SingleTon<ColosseumUIMgr> {
 public:
  void Bind(Binder& layout) override {
    layout.Field("_ColosseumLabels", _ColosseumLabels);
    layout.Field("_ColosseumFairy", _ColosseumFairy);
    layout.Field("_ColosseumHP", _ColosseumHP);
  }

  void OnStart() override {
    // Has to come first, since SetScreen and both routines read through this reference.
    _ColosseumMgr = ColosseumMgr::Instance();
    SetScreen();
    // Stopped before being started, so that a repeated start cannot leave two copies of a routine
    // running.
    StopRoutine("UpdateContents_Time");
    StopRoutine("UpdateContents_HP");
    StartRoutine("UpdateContents_Time", UpdateContents_Time());
    StartRoutine("UpdateContents_HP", UpdateContents_HP());
  }

 private:
  enum UIType { Player, Opponent, SideCount };
  // The clock's label sits behind those of the two sides, at index 2, which is why the label array
  // has one more entry than the others.
  static constexpr int kTimeLabel = SideCount;
  static constexpr float kRefreshSeconds = 0.2f;

  void SetScreen() {
    ShowSide(Player, PlayerMgr::Instance()->GetName(), PlayerMgr::Instance()->GetFairy());
    // Without an opponent, that side's name and picture stay as the layout has them.
    if (const auto& opponent = _ColosseumMgr->GetOpponent()) {
      ShowSide(Opponent, opponent->_PlayerName, opponent->_FairyAlbum);
    }
  }

  void ShowSide(UIType side, const std::string& name, int fairy) {
    _ColosseumLabels[side]->SetText(name);
    _ColosseumFairy[side]->SetTexture(ResourceMgr::Instance()->GetTexture("fairyS", fairy));
  }

  void ShowHealth(UIType side, double remaining, double most) {
    // The maximum is 0 until a side has fully arrived. The check avoids dividing by it and shows a
    // full gauge meanwhile.
    _ColosseumHP[side]->SetValue(most > 0 ? static_cast<float>(remaining / most) : 1);
  }

  // Once a second of game time, from the moment the match has set its clock until the clock has run out.
  Routine UpdateContents_Time() {
    constexpr float kRunOut = 0.01f;
    const ColosseumMgr& match = *_ColosseumMgr;
    float remain = match.GetRemainTime();
    co_await GameSeconds(1);
    // A remaining time of exactly 0 is taken as not yet set, so the routine keeps looking each
    // second.
    while (remain == 0) {
      remain = match.GetRemainTime();
      co_await GameSeconds(1);
    }
    while (remain > kRunOut) {
      remain = match.GetRemainTime();
      // Fractions are dropped and seconds padded to two digits: 125.4 shows as 2:05.
      const int seconds = static_cast<int>(remain);
      _Min = seconds / 60;
      _Sec = seconds % 60;
      _ColosseumLabels[kTimeLabel]->SetText(Format("{0}:{1:00}", _Min, _Sec));
      co_await GameSeconds(1);
    }
  }

  Routine UpdateContents_HP() {
    const ColosseumMgr& match = *_ColosseumMgr;
    // Has no end of its own, so it keeps drawing after the fight is decided, until the routine is
    // stopped.
    for (;;) {
      ShowHealth(Player, match.GetRemainHerosHp(), match.GetMaxHerosHp());
      ShowHealth(Opponent, match.GetRemainEnemiesHp(), match.GetMaxEnemiesHp());
      co_await GameSeconds(kRefreshSeconds);
    }
  }

  Array<Ref<Label>, SideCount + 1> _ColosseumLabels;
  Array<Ref<Sprite>, SideCount> _ColosseumFairy;
  Array<Ref<Gauge>, SideCount> _ColosseumHP;
  int _Min = 0;  // as last shown
  int _Sec = 0;
  Ref<ColosseumMgr> _ColosseumMgr;
};

const LayoutClass<ColosseumUIMgr> kColosseumUIMgr("ColosseumUIMgr");

}  // namespace
}  // namespace tenfold
