#pragma once

#include <map>
#include <set>
#include <string>
#include <string_view>

#include "core/base/SingleTon.h"
#include "host/ui/Texture.h"

namespace tenfold {

/// The one door to the built-in templates, textures and sounds, each named by a type and a number.
class ResourceMgr final : public SingleTon<ResourceMgr> {
 public:
  /// A new object in the scene, from "Prefab/hero/hero3" or "Prefab/effect/skilleffect12". Absent if there is none.
  Ref<Object> GetPrefab(std::string_view _Type, int _Num) { return GetPrefab(_Type, "", _Num); }
  Ref<Object> GetPrefab(std::string_view _Type, std::string_view _Sub, int _Num);

  /// Null if there is none. A "face" is the portrait of that hero's model.
  Texture GetTexture(std::string_view _Type, int _Num);

  /// From its beginning. A negative number is silence.
  void PlaySound(const std::string& _Type, int _Num);
  void StopSound(const std::string& _Type, int _Num);
  bool CheckSound(const std::string& _Type, int _Num) const;
  /// Applies the group's volume to those of its sounds that were ever played.
  void SetSound(const std::string& _Type);

 private:
  std::map<std::string, Texture> _Textures;
  std::set<std::string> _Sounds;
};

/// The sound with which nearly every button's handler begins.
void PlayClick();

}  // namespace tenfold
