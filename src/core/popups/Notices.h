#pragma once

#include <string>

#include "host/runtime/Callback.h"

// The message boxes in their everyday forms, with the usual title and buttons. Texts are given by id.
namespace tenfold {

constexpr int kOkText = 2;
constexpr int kCancelText = 3;
constexpr int kNoticeTitleText = 772;
constexpr int kSentToMailboxText = 1088;
constexpr int kRewardReceivedText = 1642;

void ShowNotice(int text, Action onClosed = {});
/// `kind` is an ItemType.
void ShowReward(int text, int kind, int id, double amount, Action onClosed = {});
void AskToConfirm(int text, Action onOk);
void AskToConfirm(const std::string& question, Action onOk);

}  // namespace tenfold
