#pragma once

#include <string>

#include <glm/glm.hpp>

#include "host/runtime/Component.h"

namespace tenfold {

class Unit;

/// A projectile. It flies straight, and the first living fighter of the side it is aimed at only decides when the
/// blow lands: the blow itself is its thrower's normal attack on whoever is the thrower's target by then.
class Hit final : public Component {
 public:
  void OnWake() override;
  void OnFrame() override;

  /// Flying with that target tag ("Enemy" or "Hero") while `_Value`, or idle with "None". Ending the flight makes the
  /// thrower strike, if it still has one. `targetPos` is not used.
  void Set(const std::string& _Type, glm::vec3 targetPos, bool _Value);

  int _Num = 0;         // its kind, and so its pool
  float _Speed = 5.5f;  // units a scaled second
  std::string _TargetType = "None";
  bool _Start = false;  // flying, and able to strike
  Ref<Unit> _Owner;     // who threw it; the scene object that it sits on is Owner()

 private:
  void Touch(Object& other);
  Routine AutoRemove();
};

}  // namespace tenfold
