#pragma once

#include "core/base/NormalPopup.h"

namespace tenfold {

class ArtifactCard;
class Label;

enum class ArtifactResultType { AwakenSuccess, AwakenFail, ComposeSuccess, ComposeFail };

/// Tells how an awakening or a composition went, and shows the artifact that came of it.
class ArtifactResultMgr final : public NormalPopup<ArtifactResultMgr> {
 public:
  void Show(ArtifactResultType _Result, int _IDX, int _Grade, int _Awaken);
  void Click_Close();

  void Bind(Binder& layout) override;

 private:
  enum Labels { Reuslt, Info, Button, Name, LabelCount };
  enum Objects { Artifact, Particle, Asleep, ObjectCount };

  void SetScreen();

  Array<Ref<Label>, LabelCount> _Label;
  Array<Ref<Object>, ObjectCount> _Obj;
  Ref<ArtifactCard> card_;
  ArtifactResultType _Result = ArtifactResultType::AwakenFail;
  int _IDX = 0;  // the artifact's type
  int _Grade = 0;
  int _Awaken = 0;
};

}  // namespace tenfold
