#pragma once

#include <optional>
#include <string>

#include "battle/effects/DamageEffect.h"
#include "battle/effects/Pool.h"
#include "core/base/SingleTon.h"
#include "host/ui/Painter.h"

namespace tenfold {

/// The looks of a floating text, which are also the numbers of their templates.
enum class DamageText { OnEnemy, CriticalOnEnemy, Heal, OnHero, CriticalOnHero, Avoid, Miss };

/// Where a floating text starts. Overhead for a hero would be in the face of a boss.
enum class TextPlace { Overhead, Beside };

/// Shows the passing effects of a fight. A negative number, or one without a template, shows nothing.
class EffectMgr final : public SingleTon<EffectMgr> {
 public:
  /// Turned as the target is, so that it can reach out towards whom the target faces.
  void CreateSkillEffect(const Object& _Target, int _Num);
  /// Where the camera looks.
  void CreateUserSkillEffect(int _Num);
  void CreateHitEffect(const Object& _Target, int _Num);
  void CreateDamageEffect(const Object& _Target, DamageText _Num, std::string _Text, TextPlace place);
  void CreateDieEffect(const Object& _Target);
  /// Floating texts shown from now on keep out of that part of the canvas, where something must be read.
  void KeepClear(std::optional<Rect> area) { keptClear_ = area; }

  /// Whether a floating text there would lie under the screen's own pictures, or in the part kept clear.
  bool MeetsScreenPicture(const Rect& text);

  void OnStart() override;

  /// Each takes back an effect that has finished, to the lists of its number `_Num`; the die effect has one list.
  void RemoveSkillEffect(Pooled& _Effect, int _Num);
  void RemoveUserSkillEffect(Pooled& _Effect, int _Num);
  void RemoveHitEffect(Pooled& _Effect, int _Num);
  void RemoveDamageEffect(Pooled& _Effect, int _Num);
  void RemoveDieEffect(Pooled& _Effect, int _Num);

 private:
  template <class Effect>
  void Play(PoolLists& playing, PoolLists& idle, std::string_view sub, int number, glm::vec3 point, float yaw = 0);
  /// A text of late: where on the canvas it was shown, how large it is, how it rises, and when it was born.
  struct PlacedText {
    glm::vec2 at;
    glm::vec2 size;
    DamageEffect::Path rise;
    double born;  // game seconds

    glm::vec2 At(double age) const { return at + rise.At(age); }
  };

  /// Brings the areas that the texts keep off up to this frame.
  void FindScreenPictures();
  /// Those of them that lie within no other.
  const List<Rect>& OutermostPicturesNow();
  /// How far on the screen the text should lie from that point of the world to keep clear of the others.
  glm::vec2 FreeLane(glm::vec3 point, TextPlace place, const DamageEffect& text);

  // By effect number: those playing and those idle. The die effect is always number 0.
  PoolLists _EnabledSkillEffect, _DisabledSkillEffect;          // a list for each row of "Skill"
  PoolLists _EnabledUserSkillEffect, _DisabledUserSkillEffect;  // 0 to 19
  PoolLists _EnabledHitEffect, _DisabledHitEffect;              // 0 to 199
  PoolLists _EnabledDamageEffect, _DisabledDamageEffect;        // the seven kinds of DamageText
  PoolLists _EnabledDieEffect{1}, _DisabledDieEffect{1};
  List<PlacedText> placed_;
  std::optional<Rect> keptClear_;
  /// What the texts keep off: the area of each of the canvas's layer sprites that is in the way, and the part kept
  /// clear; which sprites have moved since they were found; of the others, with the part kept clear, those that
  /// lie in no other of them; the areas of those that have moved; and of all, those that lie in no other, once asked
  /// for, as they stood in that frame.
  List<std::optional<Rect>> areas_;
  List<std::size_t> moving_;  // the places of those that have moved, in the order they first did
  List<Rect> stillOutermost_;
  List<Rect> movingAreas_;
  std::optional<List<Rect>> outermost_;
  std::int64_t picturesFrame_ = -1;
  // What they were worked out from.
  std::uint64_t picturesChanges_ = 0;
  std::optional<Rect> picturesKeptClear_;
};

}  // namespace tenfold
