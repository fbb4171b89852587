#pragma once

#include <glm/vec3.hpp>
#include <string>

#include "core/base/NormalPopup.h"

namespace tenfold {

class Label;

/// A name and a description beside a tapped icon, on the side towards the middle of the screen.
class ToolTipMgr final : public NormalPopup<ToolTipMgr> {
 public:
  /// Opens for goods, artifacts and treasure boxes only.
  void Show(glm::vec3 _Position, int _ItemType, int _ItemIDX);
  void ShowLanguage(glm::vec3 position, int titleLanguage, int infoLanguage);
  void Click_Close() { Close(); }

  void Bind(Binder& layout) override;

 private:
  enum Labels { Title, Info, LabelCount };

  /// False for a kind that has no description.
  bool SetScreen(int _ItemType, int _ItemIDX);
  void SetTexts(std::string title, std::string info);
  void SetPosition(glm::vec3 position);

  Array<Ref<Label>, LabelCount> _Label;
  Ref<Object> _Window;
  float _Correction = 120;
};

}  // namespace tenfold
