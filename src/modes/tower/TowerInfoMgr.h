#pragma once

#include "core/types/Heroes.h"
#include "modes/shared/ModeMenu.h"

namespace tenfold {

class HeroCard;

/// A floor on which a climb may begin, once the player has been that high.
class TowerDifficultyItem final : public DynamicScrollItem {
 public:
  void Bind(Binder& layout) override;
  void SetScreen() override;
  void Click_Enter();
  void TowerEnter(bool isTutorial);

  Ref<Button> _Button;

 private:
  enum Labels { Title, Info, Enter, LabelCount };

  int StartFloor() const;

  Array<Ref<Label>, LabelCount> _Label;
};

/// The tower's front door: the tower line-up, the way in, and the prize for the floor reached. Climbing is free; the
/// prize takes the day's entry and ends the climb.
class TowerInfoMgr final : public ModeMenu<TowerInfoMgr> {
 public:
  void Bind(Binder& layout) override;
  void Show();
  void SetScreen();

  /// Steps back from the start floors to the party, or from there to the challenge menu.
  void Click_Close();
  void Click_Store();
  void Click_Register();
  void Click_Enter();
  void Click_Receive();
  void Click_ReceiveDouble();

  Object& GetEnterButtonTr() const;
  Object& GetRegisterButtonTr() const;
  TowerDifficultyItem* GetTowerDifficultyItem(int index) const { return RowOf<TowerDifficultyItem>(index); }

 private:
  // `_Labels`: the base's four first, then the tower's own.
  struct Labels {
    enum : int {
      Title,
      Info,
      Count,
      Back,
      PartyInfo,
      Attack,
      Defence,
      HP,
      Attack_Value,
      Defence_Value,
      HP_Value,
      Register,
      Enter,
      Receive,
      Double_Receive,
      Double_Receive_Price
    };
  };
  enum Buttons { Register, Enter, Receive, Double_Receive, ButtonCount };

  void ShowParty();
  void ShowStartFloors(bool shown);
  void AskToClaim(Buttons button, int questionText, int multiple, Action onOk);
  void Reward();
  void RewardDouble();

  Array<Ref<HeroCard>, kPartySize> _HeroInfo;
  Array<Ref<Button>, ButtonCount> _Button;
  Ref<Object> _PartyObj;
  int _Floor = 0;
  int _Tower = 0;  // the entries, as at the last refresh
  int _RewardMul = 1;
};

}  // namespace tenfold
