#pragma once

#include "core/base/NormalPopup.h"
#include "core/types/Heroes.h"

namespace tenfold {

class Button;
class Gauge;
class HeroAddItem;
class HeroLVUPItem;
class Label;
class Sprite;

/// The screen on which gold buys levels for the party and the fairy. It also pays the fairy's wages, whether it is
/// open or not.
class HeroAndFairyMgr final : public NormalPopup<HeroAndFairyMgr> {
 public:
  void Show();
  void SetScreen();

  void Click_LevelUp_1() { SetUpNum(1); }
  void Click_LevelUp_10() { SetUpNum(10); }
  void Click_LevelUp_100() { SetUpNum(100); }
  void ResetUp();
  void Click_FairyLvUp();
  void Click_FairyAlbum();

  // ---- The fairy's work (FairyWork.cpp) ----

  void StartWork();
  /// For the end of a login: time that passes from here on belongs to the offline reward.
  void StopWork();

  // ---- What the tutorials point at and press ----

  Ref<Object> GetFairyLvUpButtonTr() const;
  Ref<Object> GetFairyInfoTr() const { return _Transform[FairyInfo]; }
  Ref<Object> GetPartyInfoTr() const { return _Transform[PartyInfo]; }
  Ref<Object> Get10LvUpTr() const { return _Transform[LvUp10]; }
  /// Free of charge.
  void Tutorial_Click_FairyLvUp();
  void Tutorial_Click_Up() { Click_LevelUp_10(); }

  void Bind(Binder& layout) override;

  Array<Ref<HeroLVUPItem>, kPartySize> _HeroLvUpItems;
  Array<Ref<HeroAddItem>, kPartySize> _HeroAddItems;

 private:
  enum Labels {
    Title,
    Info,
    Fairy,
    Fairy_Name,
    Fairy_WorkGold,
    Fairy_WorkTime,
    Fairy_Level,
    Fairy_LevelUpCost,
    Fairy_LevelUp,
    LevelUp_1,
    LevelUp_10,
    LevelUp_100,
    Party_Info,
    Party_Attack,
    Party_Defence,
    Party_HP,
    Party_Attack_Value,
    Party_Defence_Value,
    Party_HP_Value,
    LabelCount
  };
  enum Transforms { FairyInfo, PartyInfo, LvUp10, TransformCount };
  enum class LvUpValueButtons { LvUp1, LvUp10, LvUp100 };

  void SetUpNum(int upNum);
  void ShowParty();
  void ShowFairy();
  void ShowStep();
  void RaiseFairy();

  Routine UpdateContents_Fairy();
  Routine UpdateContents_Gauge();
  void FairyWork();

  Array<Ref<Label>, LabelCount> _Labels;
  Array<Ref<Object>, TransformCount> _Transform;
  Ref<Sprite> _FairyPortrait;
  Ref<Gauge> _FairyWorkGage;
  Array<Ref<Button>, 3> _LvUpValueButton;
  Ref<Button> _FairyLvUpButton;
  double _TotalATK = 0;
  double _TotalDEF = 0;
  double _TotalHP = 0;
  // The running period, as the gauge last saw it.
  double _WorkStartedTime = 0;  // 0 before the very first
  double _TotalWorkTime = 0;
  double _WorkDuration = 0;
};

}  // namespace tenfold
