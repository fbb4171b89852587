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

std::string Key(std::string_view type, int number) { return fmt::format("{}{}", type, number); }

Texture PortraitOf(int hero) {
  const Element* figure = Service<Markup>().Template(Key("Prefab/hero/hero", hero));
  return figure ? Service<Canvas>().Portrait(Attributes(*figure).Require<std::string>("of")) : nullptr;
}

}  // namespace

Ref<Object> ResourceMgr::GetPrefab(std::string_view type, std::string_view sub, int number) {
  return Service<Runtime>().Instantiate(fmt::format("Prefab/{}/{}{}", type, sub, Key(type, number)));
}

Texture ResourceMgr::GetTexture(std::string_view type, int number) {
  const auto [entry, isNew] = _Textures.try_emplace(Key(type, number));
  if (isNew) entry->second = ToLower(type) == "face" ? PortraitOf(number) : Service<Canvas>().FindTexture(entry->first);
  return entry->second;
}

void ResourceMgr::PlaySound(const std::string& type, int number) {
  if (number < 0) return;
  const auto [sound, isNew] = _Sounds.insert(Key(type, number));
  if (isNew) Service<Audio>().SetVolume(*sound, PrefsMgr::Instance()->GetSound(type));
  Service<Audio>().Play(*sound);
}

void ResourceMgr::StopSound(const std::string& type, int number) {
  if (_Sounds.contains(Key(type, number))) Service<Audio>().Stop(Key(type, number));
}

bool ResourceMgr::CheckSound(const std::string& type, int number) const {
  return _Sounds.contains(Key(type, number)) && Service<Audio>().IsPlaying(Key(type, number));
}

void ResourceMgr::SetSound(const std::string& type) {
  for (const std::string& sound : _Sounds) {
    if (sound.find(type) != std::string::npos) Service<Audio>().SetVolume(sound, PrefsMgr::Instance()->GetSound(type));
  }
}

void PlayClick() { ResourceMgr::Instance()->PlaySound("FX", 0); }

}  // namespace tenfold
