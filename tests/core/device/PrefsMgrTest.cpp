/*
 * Checks how configuration and player preferences are read back from storage. The configuration
 * comes from an enciphered resource. The preferences are written through the manager's setters or
 * straight into the store, and a second load then plays the part of a restart.
 */
#include "core/device/PrefsMgr.h"

#include "common/CryptUtil.h"
#include "core/device/ConfigMgr.h"
#include "net/ProtocolRig.h"
#include "player/state/PlayerMgr.h"

namespace tenfold {
namespace {

using PrefsMgrTest = ProtocolRig;
using ConfigMgrTest = ProtocolRig;

TEST_F(ConfigMgrTest, ReadsTheFirstLineAndNumbersInEitherForm) {
  ConfigMgr& config = *ConfigMgr::Instance();
  EXPECT_EQ(config.GetTestCheck(), listener.ServerListUrl());

  const char* document = R"({"VIP":"2","MarketType":1,"Language":["French","German"]})";
  // Only the first line is cipher text; the line after it must be cut off before deciphering.
  resources.Provide("Config", CryptUtil::AESEncryptString(document, settings.configKey) + "\r\nignored");
  config.LoadConfig();
  EXPECT_EQ(config.GetVIP(), 2);
  EXPECT_EQ(config.GetMarketType(), 1);
  // The document has no country and only two languages, so both lookups give empty text instead of
  // failing.
  EXPECT_EQ(config.GetCountry(), "");
  EXPECT_EQ(config.GetLanguage(2), "");
  EXPECT_EQ(config.CheckLanguage(), 0);
}

TEST_F(PrefsMgrTest, SettingsSurviveARestartButTheLevelUpStepDoesNot) {
  PrefsMgr& prefs = *PrefsMgr::Instance();
  prefs.SetSound("BGM", 0.75f);
  prefs.SetPosition(2, 0);
  prefs.SetLanguage(0);
  prefs.SetUp(100);
  prefs.LoadPrefs();
  EXPECT_EQ(prefs.GetSound("BGM"), 0.75f);
  // Nothing set this volume, so it reads as the default of 0.5.
  EXPECT_EQ(prefs.GetSound("Voice"), 0.5f);
  EXPECT_EQ(prefs.GetPosition(0), 2);
  EXPECT_EQ(texts.Language(), "Korean");
  EXPECT_EQ(prefs.GetUp(), 1);

  // Numbers on either side of the known languages fall back to the language of the device.
  for (const int unknownLanguage : {-1, 2}) {
    preferences.SetInt("Language", unknownLanguage);
    prefs.LoadPrefs();
    EXPECT_EQ(texts.Language(), device.language);
  }
}

TEST_F(PrefsMgrTest, DamagedResetDatesAreLoggedAndDeleted) {
  constexpr std::string_view kKey = "LIMITED_NORMAL_ITEM_DATA_KEY";
  LogIn();
  PrefsMgr& prefs = *PrefsMgr::Instance();
  prefs.SaveLimitedNormalItemData({{1, 0, {2999, 7, 5}}});
  // Saving an empty list must not wipe the record saved before it.
  prefs.SaveLimitedNormalItemData({});
  prefs.LoadLimitedNormalItemData();
  Json stored = Json::Parse(preferences.GetString(kKey));
  EXPECT_EQ(stored.String("0_resetDay"), "2999:7:5");

  // The count must rise to 2 for the added record to be read. Its date has the right form, but
  // February has no 30th day.
  stored.Set("count", "2").Set("1_tabNum", "1").Set("1_iNum", "1").Set("1_resetDay", "2999:2:30");
  preferences.SetString(kKey, stored.Dump());
  prefs.LoadLimitedNormalItemData();
  EXPECT_THAT(log.TakeErrors(), testing::ElementsAre(testing::HasSubstr("2999:2:30")));
  EXPECT_FALSE(preferences.Has(kKey));  // The sound record was kept, or fresh ones would have been saved.
}

}  // namespace
}  // namespace tenfold
