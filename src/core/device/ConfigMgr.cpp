/*
 * Writes and reads the ciphered build configuration, a JSON object encrypted with the settings'
 * configKey. OnWake fetches the pass phrase, LoadConfig decrypts and parses the resource, and the
 * getters then read from the parsed object, so they need LoadConfig to have run.
 */
#include "core/device/ConfigMgr.h"

#include "common/CryptUtil.h"
#include "common/Settings.h"
#include "common/Text.h"
#include "host/platform/Device.h"
#include "host/platform/ResourceStore.h"
#include "host/runtime/Service.h"
#include "host/runtime/markup/Binder.h"

namespace tenfold {
namespace {

const LayoutClass<ConfigMgr> kConfigMgr("ConfigMgr");

}  // namespace

// The member names must match those the getters ask for, including the spelling "Copylight": Text
// answers an unknown name with an empty string instead of an error.
std::string ConfigMgr::MakeConfig(const Settings& settings, const std::string& serverListUrl) {
  const Json config = Json::Object({{"Copylight", settings.copyright},
                                    {"Country", settings.region},
                                    {"VIP", settings.storeClass},
                                    {"MarketType", settings.market},
                                    {"AppID", settings.ads.appId},
                                    {"PlacementID", settings.ads.placementId},
                                    {"TestCheck", serverListUrl},
                                    {"Store", settings.pages.store},
                                    {"Language", settings.languages}});
  return CryptUtil::AESEncryptString(config.Dump(), settings.configKey);
}

void ConfigMgr::OnWake() {
  SingleTon::OnWake();
  _Key = Service<Settings>().configKey;
}

void ConfigMgr::LoadConfig() {
  const std::string resource = Service<ResourceStore>().Text("Config").value_or("");
  if (resource.empty()) throw std::runtime_error("the resource Config is missing");
  // Only the first line is decrypted, so a line break at the end of the resource does not reach
  // the cipher. The check for emptiness above guarantees that front() exists.
  _Data = Json::Parse(CryptUtil::AESDecryptString(SplitTextLines(resource).front(), _Key));
  if (!_Data.IsObject()) throw std::runtime_error("the resource Config is not a JSON object");
}

std::string ConfigMgr::Text(std::string_view member) const { return _Data.Has(member) ? _Data.String(member) : ""; }

int ConfigMgr::GetVIP() const { return _Data.Int("VIP"); }

int ConfigMgr::GetMarketType() const { return _Data.Int("MarketType"); }

int ConfigMgr::GetLanguageCnt() const { return _Data["Language"].Size(); }

std::string ConfigMgr::GetLanguage(int _Num) const {
  // An index out of range gives an empty string, so callers need not check it first.
  return _Num >= 0 && _Num < GetLanguageCnt() ? _Data["Language"][_Num].AsString() : "";
}

int ConfigMgr::CheckLanguage() const {
  for (int index = 0; index < GetLanguageCnt(); ++index) {
    if (GetLanguage(index) == Service<Device>().Language()) return index;
  }
  // 0 also stands for a device language that the build lacks, so callers cannot tell that from a
  // match on the first language.
  return 0;
}

}  // namespace tenfold
