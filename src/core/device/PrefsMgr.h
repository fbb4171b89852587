#pragma once

#include <string>
#include <vector>

#include "core/base/SingleTon.h"

namespace tenfold {

struct LimitedNormalItemData;

/// The settings and small records that belong to the device rather than to the account. Every setter writes through.
class PrefsMgr final : public SingleTon<PrefsMgr> {
 public:
  void Bind(Binder& layout) override;
  void OnStart() override;

  /// Needs the build configuration.
  void LoadPrefs();

  /// 1 once the terms are accepted.
  int GetTerm() const { return _Term; }
  void SetTerm(int accepted) { Store("Term", _Term = accepted); }
  /// Both are "None" while nobody is signed in.
  const std::string& GetLoginType() const { return _LoginType; }
  void SetLoginType(const std::string& type) { Store("L_Type", _LoginType = type); }
  const std::string& GetLoginID() const { return _LoginID; }
  void SetLoginID(const std::string& id) { Store("LoginID", _LoginID = id); }
  int GetLoginServer() const { return _LoginServer; }
  void SetLoginServer(int server) { Store("LoginServer", _LoginServer = server); }
  int GetPlatform() const { return _Platform; }
  void SetPlatform(int platform) { Store("Platform", _Platform = platform); }
  const std::string& GetUID() const { return _UID; }
  void SetUID(const std::string& id) { Store("UID", _UID = id); }

  /// An index into the build's languages. Setting it switches the texts.
  int GetLanguage() const { return _Language; }
  void SetLanguage(int _Num);
  /// From 0 to 1. "BGM" is the music; any other type means effects and voices.
  float GetSound(const std::string& _Type) const { return _Type == "BGM" ? _BGMVolumn : _FXVolumn; }
  void SetSound(const std::string& _Type, float _Volumn);
  /// 0 shakes the camera, 1 keeps it still.
  int GetCameraShakeOnOff() const { return _CameraShakeOnOff; }
  void SetCameraShakeOnOff(int off) { Store("CameraShakeOnOff", _CameraShakeOnOff = off); }

  /// The zone in which the party stands: axis 0 is its column, 1 its row.
  int GetPosition(int _XY) const { return _Position[_XY]; }
  void SetPosition(int _X, int _Y);
  /// 1 stops the automatic entry into the boss fight.
  int GetBossAuto() const { return _BossAuto; }
  void SetBossAuto(int stopped) { Store("BossAuto", _BossAuto = stopped); }
  /// 1 once the first-play information was closed.
  int GetInfo() const { return _Info; }
  void SetInfo(int seen) { Store("Info", _Info = seen); }
  /// The step of the level-up buttons: 1, 10 or 100.
  int GetUp() const { return _Up; }
  void SetUp(int step) { Store("Up", _Up = step); }
  int GetQuest() const { return _Quest; }
  void SetQuest(int quest) { Store("Quest", _Quest = quest); }

  bool GetPrologueShowed() const;
  void SetPrologueShowed(bool _Showed) { Store("PrologueShowed", _Showed ? 1 : 0); }
  void ClearPrologueShowed();
  std::string GetNoticeDate() const;
  /// Stores today's date.
  void SetNoticeDate();
  int GetNoticeSkip(int _Num) const;
  void SetNoticeSkip(int _Num, int _Skip);

  /// The days on which the store's limited rows start again. Saving an empty list changes nothing; loading hands the
  /// records to the player state.
  void SaveLimitedNormalItemData(const std::vector<LimitedNormalItemData>& dataList);
  void LoadLimitedNormalItemData();
  void DeleteLimitedNormalItemData();

 private:
  static void Store(std::string_view key, int value);
  static void Store(std::string_view key, const std::string& value);

  bool _Reset = false;  // set in a layout, it wipes the preferences at every start
  int _Term = 0;
  std::string _LoginType;
  std::string _LoginID;
  int _LoginServer = 0;
  int _Platform = 0;
  std::string _UID;
  int _Language = 0;
  float _BGMVolumn = 0;
  float _FXVolumn = 0;
  int _BossAuto = 0;
  int _CameraShakeOnOff = 0;
  int _Info = 0;
  int _Up = 0;
  int _Quest = 0;
  Array<int, 2> _Position{};
};

}  // namespace tenfold
