#pragma once

#include "core/base/NormalPopup.h"
#include "core/types/Heroes.h"

namespace tenfold {

class Button;
class HeroCard;
class Label;

/// The arena's front page: the player's standing, the arena party, the tickets and last season's reward.
class ColosseumInfoMgr final : public NormalPopup<ColosseumInfoMgr> {
 public:
  void Show();
  void SetScreen();
  void Click_Close();
  void Click_Register();
  void Click_Enter();
  void Click_Receive();
  void Click_Reward();

  Object& GetReceiveButton() const;

  void Bind(Binder& layout) override;
  void OnFrame() override;

 private:
  enum Labels {
    Title,
    Score,
    Rank,
    WinRate,
    Back,
    Party_Info,
    Party_Attack,
    Party_Defence,
    Party_HP,
    Party_Attack_Value,
    Party_Defence_Value,
    Party_HP_Value,
    Register,
    PlayerInfo,
    Enter,
    Receive,
    LabelCount
  };
  // Scoped, since the buttons share their names with labels.
  struct Buttons {
    enum : int { Enter, Receive, ButtonCount };
  };

  void ShowParty();
  void ShowEntry();

  Array<Ref<Label>, LabelCount> _Label;
  Array<Ref<HeroCard>, kPartySize> _HeroInfo;
  Array<Ref<Button>, Buttons::ButtonCount> _Button;
};

}  // namespace tenfold
