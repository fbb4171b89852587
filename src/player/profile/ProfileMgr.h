#pragma once

#include "core/base/NormalPopup.h"

namespace tenfold {

class Label;
class TextField;

/// The player's level, rebirths and best stage, and the place to change the nickname.
class ProfileMgr final : public NormalPopup<ProfileMgr> {
 public:
  void Show();
  void SetScreen();
  /// The figures that change from stage to stage.
  void UpdateProfileData();
  void Click_OK();
  void Click_Close();

  void Bind(Binder& layout) override;

 private:
  enum Labels {
    Title,
    UserName,
    NameOK,
    Level,
    LevelData,
    LevelInfo,
    Resurrection,
    ResurrectionData,
    ResurrectionInfo,
    MaxStage,
    MaxStageData,
    MaxStageInfo,
    LabelCount
  };

  Ref<TextField> _NameInput;
  Array<Ref<Label>, LabelCount> _Labels;
};

}  // namespace tenfold
