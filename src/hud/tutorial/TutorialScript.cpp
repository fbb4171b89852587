/*
 * Builds the steps that tutorial scripts are made of. A free function makes a step of one kind,
 * and the chained modifiers each change that temporary and hand it on by move. Nothing runs here:
 * the deeds and conditions are stored in the step, and TutorialMgr calls them when it plays it.
 */
#include "hud/tutorial/TutorialScript.h"

#include "core/popups/Notices.h"
#include "core/popups/OneButtonMgr.h"
#include "core/sheets/TextLookup.h"
#include "core/types/Items.h"
#include "host/platform/Format.h"
#include "player/state/PlayerMgr.h"

namespace tenfold::tutorial {

Step Step::Lifting(Control lifted) && {
  control = std::move(lifted);
  return std::move(*this);
}

Step Step::Times(int count) && {
  // The script gets this many copies, each a row that the step counter passes: Times(3) takes
  // three rows.
  times = count;
  return std::move(*this);
}

Step Step::After(float wait) && {
  seconds = wait;
  return std::move(*this);
}

Step Step::Until(Condition condition) && {
  // Outside waits and gifts, this is consulted only if the step has a control and a positive
  // After.
  until = std::move(condition);
  return std::move(*this);
}

Step Step::OnTap(Deed deed) && {
  // Wraps what is already there, so a control's press comes first and several OnTap deeds run in
  // the order written.
  onLeave = [press = std::move(onLeave), deed = std::move(deed)] {
    if (press) press();
    deed();
  };
  return std::move(*this);
}

Step Step::WithTheGameRunning() && {
  releasesClock = true;
  return std::move(*this);
}

Step Step::PuttingBackHidden() && {
  hidesLifted = true;
  return std::move(*this);
}

Step Step::WithTapArea(float width, float height) && {
  tapArea = {width, height};
  return std::move(*this);
}

Step Step::PointedFrom(float x, float y) && {
  aim = Aim::Own;
  correction = {x, y};
  return std::move(*this);
}

Step Step::AtHeroSlot() && {
  aim = Aim::AtHeroSlot;
  return std::move(*this);
}

Step Say(int text) { return {.kind = Step::Kind::Say, .text = text}; }

Step Remark(int text, Control subject, glm::vec2 correction) {
  return {.kind = Step::Kind::Remark, .text = text, .control = std::move(subject), .correction = correction};
}

// The control is copied, not moved, because its press is still read for onLeave afterwards.
Step Point(Control control) { return {.kind = Step::Kind::Point, .control = control, .onLeave = control.press}; }

Step HandOver(Control control) { return {.kind = Step::Kind::HandOver, .control = std::move(control)}; }

Step WaitFor(Condition condition) { return {.until = std::move(condition)}; }

Step Pause(float seconds) { return {.seconds = seconds}; }

// Its kind stays Wait, so the row after it is passed over here too.
Step Do(Deed deed) { return {.onEnter = std::move(deed)}; }

Step Passed() { return {.kind = Step::Kind::Passed}; }

Step Gift(std::string words, int kind, int id, double amount, Deed grant) {
  constexpr int kPresentText = 778;
  constexpr int kNoCountdown = 0;
  return {
      .kind = Step::Kind::Gift,
      .onEnter =
          [=] { OneButtonMgr::Instance()->Show({}, kOkText, kPresentText, words, kind, id, amount, kNoCountdown); },
      // Not the box's callback, which any other message shown meanwhile would replace.
      .until = [] { return !OneButtonMgr::Instance()->isOpen; },
      .onLeave = std::move(grant),
  };
}

Step GiftOfGold(std::string_view shownAmount, double amount) {
  constexpr int kHereIsGoldText = 1769;
  // The words show shownAmount while the box and the grant use amount, so change both together.
  return Gift(Format(TextOf(kHereIsGoldText), std::string(shownAmount)), ItemType::Goods, PaymentType::Gold, amount,
              [amount] { PlayerMgr::Instance()->AddResource(PaymentType::Gold, amount, true); });
}

}  // namespace tenfold::tutorial
