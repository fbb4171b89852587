/*
 * Keeps device settings in members and mirrors them to the platform's preferences. LoadPrefs runs
 * stored values through the setters, so loading also applies language and volumes and writes
 * defaults back. It needs ConfigMgr's configuration loaded and ResourceMgr awake. The prologue and
 * notice records bypass the members and go straight to storage, while the limited-item records are
 * passed on to PlayerMgr.
 */
#include "core/device/PrefsMgr.h"

#include <ranges>

#include "core/device/ConfigMgr.h"
#include "core/device/ResourceMgr.h"
#include "host/platform/Format.h"
#include "host/platform/Localization.h"
#include "host/platform/Log.h"
#include "host/platform/Preferences.h"
#include "host/runtime/Service.h"
#include "host/runtime/markup/Binder.h"
#include "player/state/PlayerMgr.h"
#include "player/system/SystemMgr.h"

namespace tenfold {
namespace {

const LayoutClass<PrefsMgr> kPrefsMgr("PrefsMgr");

constexpr std::string_view LIMITED_NORMAL_ITEM_DATA_KEY = "LIMITED_NORMAL_ITEM_DATA_KEY";

Preferences& Stored() { return Service<Preferences>(); }

// Reads "2024:7:5".
DateTime ParseResetDay(std::string_view text) {
  List<int> parts;
  for (const auto part : std::views::split(text, ':')) parts.push_back(ParseInt({part.begin(), part.end()}));
  const DateTime date{parts[0], parts[1], parts[2]};
  // A date such as "2024:13:5" throws here, and LoadLimitedNormalItemData treats it as damage.
  if (!date.IsValid()) throw std::invalid_argument(Format("{0} is not a date", text));
  return date;
}

}  // namespace

void PrefsMgr::Bind(Binder& layout) { layout.Setting("_Reset", _Reset); }

void PrefsMgr::OnStart() {
  // Wipes the stored values only; members that were already loaded keep theirs.
  if (_Reset) Stored().Clear();
}

void PrefsMgr::Store(std::string_view key, int value) { Stored().SetInt(key, value); }

void PrefsMgr::Store(std::string_view key, const std::string& value) { Stored().SetString(key, value); }

void PrefsMgr::LoadPrefs() {
  const Preferences& stored = Stored();
  const ConfigMgr& config = *ConfigMgr::Instance();
  const int language = stored.GetInt("Language", -1);
  SetTerm(stored.GetInt("Term", 0));
  SetLoginType(stored.GetString("L_Type", "None"));
  SetLoginID(stored.GetString("LoginID", "None"));
  // The login server goes back to 0 at every load, whatever was stored, just as the level-up step
  // below goes back to 1.
  SetLoginServer(0);
  SetPlatform(stored.GetInt("Platform", 0));
  SetUID(stored.GetString("UID", "None"));
  // -1 means that nothing is stored. An index the build does not have, such as 5 with three
  // languages, is likewise replaced by the device's language.
  SetLanguage(language >= 0 && language < config.GetLanguageCnt() ? language : config.CheckLanguage());
  SetSound("BGM", stored.GetFloat("BGM", 0.3f));
  SetSound("FX", stored.GetFloat("FX", 0.5f));
  SetPosition(stored.GetInt("PositionX", 1), stored.GetInt("PositionY", 1));
  SetBossAuto(stored.GetInt("BossAuto", 1));
  SetCameraShakeOnOff(stored.GetInt("CameraShakeOnOff", 1));
  SetInfo(stored.GetInt("Info", 0));
  SetUp(1);
  SetQuest(stored.GetInt("Quest", 0));
}

void PrefsMgr::SetLanguage(int _Num) {
  Service<Localization>().SetLanguage(ConfigMgr::Instance()->GetLanguage(_Num));
  Store("Language", _Language = _Num);
}

void PrefsMgr::SetSound(const std::string& _Type, float _Volumn) {
  ResourceMgr& resources = *ResourceMgr::Instance();
  if (_Type == "BGM") {
    // The member must change before SetSound is called, because ResourceMgr reads the volume back
    // through GetSound.
    _BGMVolumn = _Volumn;
    resources.SetSound("BGM");
  } else {
    _FXVolumn = _Volumn;
    resources.SetSound("FX");
    // Voices have no volume of their own: GetSound answers "Voice" with the effects' volume.
    resources.SetSound("Voice");
  }
  Stored().SetFloat(_Type, _Volumn);
}

void PrefsMgr::SetPosition(int _X, int _Y) {
  Store("PositionX", _Position[0] = _X);
  Store("PositionY", _Position[1] = _Y);
}

bool PrefsMgr::GetPrologueShowed() const { return Stored().GetInt("PrologueShowed") != 0; }

void PrefsMgr::ClearPrologueShowed() { Stored().Remove("PrologueShowed"); }

std::string PrefsMgr::GetNoticeDate() const { return Stored().GetString("NoticeDate"); }

void PrefsMgr::SetNoticeDate() { Store("NoticeDate", SystemMgr::GetDate()); }

int PrefsMgr::GetNoticeSkip(int _Num) const { return Stored().GetInt(Format("NoticeSkip{0}", _Num)); }

// Each number has its own key, so 3 is stored under "NoticeSkip3".
void PrefsMgr::SetNoticeSkip(int _Num, int _Skip) { Store(Format("NoticeSkip{0}", _Num), _Skip); }

void PrefsMgr::SaveLimitedNormalItemData(const std::vector<LimitedNormalItemData>& dataList) {
  if (dataList.empty()) return;
  // The list is flattened into one object with numbered members. Two records give seven: "count",
  // then "0_tabNum", "0_iNum" and "0_resetDay", and the same three with 1. The loader builds the
  // same names, so both must change together.
  Json document = Json::Object({{"count", ToText(dataList.size())}});
  for (size_t i = 0; i < dataList.size(); ++i) {
    const DateTime& date = dataList[i]._resetDate;
    document.Set(Format("{0}_tabNum", i), ToText(dataList[i]._tabNum));
    document.Set(Format("{0}_iNum", i), ToText(dataList[i]._iNum));
    // Year, month and day in this order, as ParseResetDay expects them.
    document.Set(Format("{0}_resetDay", i), Format("{0}:{1}:{2}", date.year, date.month, date.day));
  }
  Store(LIMITED_NORMAL_ITEM_DATA_KEY, document.Dump());
}

// The records that come before any damage are kept.
void PrefsMgr::LoadLimitedNormalItemData() {
  std::vector<LimitedNormalItemData> records;
  if (Stored().Has(LIMITED_NORMAL_ITEM_DATA_KEY)) {
    try {
      const Json document = Json::Parse(Stored().GetString(LIMITED_NORMAL_ITEM_DATA_KEY));
      for (int i = 0; i < document.Int("count"); ++i) {
        // The record is added only after all three parts were read, so damage in the third of
        // three records leaves the first two whole.
        records.push_back({document.Int(Format("{0}_tabNum", i)), document.Int(Format("{0}_iNum", i)),
                           ParseResetDay(document.String(Format("{0}_resetDay", i)))});
      }
    } catch (const std::exception& error) {
      LogError("Error occured when load [ {0} ] : {1}", LIMITED_NORMAL_ITEM_DATA_KEY, error.what());
      // Removes the damaged text so that the next load does not fail on it again. The records read
      // so far then exist only in memory until the next save.
      DeleteLimitedNormalItemData();
    }
  }
  // This also runs when nothing is stored, and then passes an empty list.
  PlayerMgr::Instance()->ApplyLimitedNormalItemData(records);
}

void PrefsMgr::DeleteLimitedNormalItemData() { Stored().Remove(LIMITED_NORMAL_ITEM_DATA_KEY); }

}  // namespace tenfold
