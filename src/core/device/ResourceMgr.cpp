/*
 * Builds resource names from a type and a number and fetches templates, textures and sounds by
 * them. Textures are cached by name; sounds are remembered once played, so that SetSound can reach
 * them when a volume changes in PrefsMgr.
 */
#include "core/device/ResourceMgr.h"

#include "core/device/PrefsMgr.h"
#include "host/platform/Audio.h"
#include "host/platform/Format.h"
#include "host/runtime/Runtime.h"
#include "host/runtime/markup/Binder.h"
#include "host/runtime/markup/Markup.h"
#include "host/ui/Canvas.h"

namespace tenfold {
namespace {

const LayoutClass<ResourceMgr> kResourceMgr("ResourceMgr");

// "FX" and 0 give "FX0".
std::string Key(std::string_view type, int number) { return fmt::format("{}{}", type, number); }

// The hero's template names its model in the attribute "of", and the canvas makes the portrait
// from that.
Texture PortraitOf(int hero) {
  const Element* figure = Service<Markup>().Template(Key("Prefab/hero/hero", hero));
  return figure ? Service<Canvas>().Portrait(Attributes(*figure).Require<std::string>("of")) : nullptr;
}

}  // namespace

Ref<Object> ResourceMgr::GetPrefab(std::string_view _Type, std::string_view _Sub, int _Num) {
  return Service<Runtime>().Instantiate(fmt::format("Prefab/{}/{}{}", _Type, _Sub, Key(_Type, _Num)));
}

Texture ResourceMgr::GetTexture(std::string_view _Type, int _Num) {
  const auto [entry, isNew] = _Textures.try_emplace(Key(_Type, _Num));
  // A null result is cached too, so a missing texture is looked up only once.
  if (isNew) entry->second = ToLower(_Type) == "face" ? PortraitOf(_Num) : Service<Canvas>().FindTexture(entry->first);
  return entry->second;
}

void ResourceMgr::PlaySound(const std::string& _Type, int _Num) {
  if (_Num < 0) return;
  const auto [sound, isNew] = _Sounds.insert(Key(_Type, _Num));
  // The volume is set at the first play only; later changes arrive through SetSound.
  if (isNew) Service<Audio>().SetVolume(*sound, PrefsMgr::Instance()->GetSound(_Type));
  Service<Audio>().Play(*sound);
}

void ResourceMgr::StopSound(const std::string& _Type, int _Num) {
  // A sound that was not played before is left alone, without asking the audio service.
  if (_Sounds.contains(Key(_Type, _Num))) Service<Audio>().Stop(Key(_Type, _Num));
}

bool ResourceMgr::CheckSound(const std::string& _Type, int _Num) const {
  return _Sounds.contains(Key(_Type, _Num)) && Service<Audio>().IsPlaying(Key(_Type, _Num));
}

void ResourceMgr::SetSound(const std::string& _Type) {
  for (const std::string& sound : _Sounds) {
    // Matches the type anywhere in the name, so "BGM" reaches "BGM3".
    if (sound.find(_Type) != std::string::npos)
      Service<Audio>().SetVolume(sound, PrefsMgr::Instance()->GetSound(_Type));
  }
}

void PlayClick() { ResourceMgr::Instance()->PlaySound("FX", 0); }

}  // namespace tenfold
