#pragma once

#include <string>

#include "battle/fighters/DamageParam.h"
#include "core/base/SingleTon.h"

namespace tenfold {

class Sprite;
class Tween;

/// The chosen god's skill, in the stage and the boss fight: it feeds the bottom bar's button, shows a sign, and two
/// seconds later strikes every enemy.
class UserSkillMgr final : public SingleTon<UserSkillMgr> {
 public:
  void Bind(Binder& layout) override;

  /// Shows the button if the skill is on offer in this scene, or else hides it.
  void SetUserSkill();
  /// Does nothing while it is cooling down.
  void UseUserSkill();
  /// Of the living heroes; 0 without any.
  int GetHeroLvAverage() const;

 private:
  Routine UpdateContents();
  void CheckUserSkillCool();
  void EndOfSkillTween();
  void Damage();

  Ref<Sprite> textureSkill;
  Ref<Tween> twSkill;
  int _temple = -1;
  int _templeGrade = 0;
  DamageParam _DP{-1, -1, DamageTag::Temple};            // of the last cast
  const std::string _On_UserSkill_Scene = "Stage Boss";  // the scenes that offer it
};

}  // namespace tenfold
