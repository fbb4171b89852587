/*
 * Adds the usual title and button texts to a call and hands it on to the one-button or two-button
 * box, keeping no state of its own.
 */
#include "core/popups/Notices.h"

#include "core/popups/OneButtonMgr.h"
#include "core/popups/TwoButtonMgr.h"

namespace tenfold {

void ShowNotice(int text, Action onClosed) {
  OneButtonMgr::Instance()->Show(std::move(onClosed), kOkText, kNoticeTitleText, text);
}

void ShowReward(int text, int kind, int id, double amount, Action onClosed) {
  // A countdown below 1 starts no timer, so the reward stays up until it is clicked.
  constexpr int kNoCountdown = 0;
  OneButtonMgr::Instance()->Show(std::move(onClosed), kOkText, kNoticeTitleText, text, kind, id, amount, kNoCountdown);
}

void AskToConfirm(int text, Action onOk) {
  TwoButtonMgr::Instance()->Show(std::move(onOk), {}, kOkText, kCancelText, kNoticeTitleText, text);
}

void AskToConfirm(const std::string& question, Action onOk) {
  TwoButtonMgr::Instance()->Show(std::move(onOk), {}, kOkText, kCancelText, kNoticeTitleText, question);
}

}  // namespace tenfold
