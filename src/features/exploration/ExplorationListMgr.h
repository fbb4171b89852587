#pragma once

#include "core/base/ScrollPopup.h"
#include "features/exploration/Expedition.h"

namespace tenfold {

class Button;
class HeroCard;
class Label;
class Sprite;

/// One town's expedition: choosing its four heroes, sending, recalling or hurrying them, and claiming what they bring.
/// The end time and the heroes are the player's state; this screen keeps none.
class ExplorationListMgr final : public ScrollPopup<ExplorationListMgr> {
 public:
  void Show(int town);
  void Click_Close();

  int GetHero(int row) const { return _HeroList[row]; }
  void AddHero(int row);
  /// Rolls for a second reward, once the first has been seen.
  void CheckBonus();

  void Bind(Binder& layout) override;
  void OnFrame() override;

 private:
  static constexpr int kBoxCount = 4;  // the three tiers, then the bonus

  // clang-format off
  enum Labels {
    Title, BonusChance, Name, Description, Duration, Exp, Rewards, Tier0, Tier1, Tier2, Status, AutoCaption,
    StartCaption, ClaimCaption, LabelCount
  };
  // clang-format on
  enum Buttons { Start, Auto, Claim, ButtonCount };
  enum Sprites { Journey, Party, Diamond, Town, SpriteCount };

  /// More stars lead, then the higher grade, then the lower id.
  struct HeroCompare {
    bool operator()(int x, int y) const;
  };

  Expedition::State GetState() const { return Expedition(_Selected).GetState(); }
  int PartySize() const;
  bool IsEligible(int hero) const;
  void GetList();
  void SetScreen();
  void ShowTown();
  void ShowButtons();
  Routine Animation();
  bool IsOn(Buttons button) const;

  void Click_HeroSlot(int slot);
  void Click_HeroSlot0() { Click_HeroSlot(0); }
  void Click_HeroSlot1() { Click_HeroSlot(1); }
  void Click_HeroSlot2() { Click_HeroSlot(2); }
  void Click_HeroSlot3() { Click_HeroSlot(3); }
  void RemoveHero(int slot);
  void Click_Auto();
  void Click_Start();
  void ExplorationCancel();
  int CalFinishDiamond() const;
  void ExplorationFinish();
  void Click_Reward();
  int CalBonusPercent() const;
  void Click_Box(int box);
  void Click_Box0() { Click_Box(0); }
  void Click_Box1() { Click_Box(1); }
  void Click_Box2() { Click_Box(2); }
  void Click_Box3() { Click_Box(3); }

  Array<Ref<Label>, LabelCount> _Label;
  Array<Ref<Button>, ButtonCount> _Button;
  Array<Ref<Sprite>, SpriteCount> _Sprite;
  Array<Ref<HeroCard>, Expedition::kHeroes> heroSlots_;
  Array<Ref<Object>, Expedition::kHeroes> plusMarks_;
  Array<Ref<Object>, kBoxCount> boxes_;
  Ref<Object> roster_;  // The journey takes its place while the heroes are away.
  int _Selected = 0;
  List<int> _HeroList;  // those who could still join
  PartyFrames frames_;  // _RunStep and _YipeeStep
};

}  // namespace tenfold
