#pragma once

#include <string>
#include <string_view>

#include "core/base/NormalPopup.h"

namespace tenfold {

/// The temple's told sequences: the welcome, a god's champion, and the gift of all four gods.
class TempleEffect final : public NormalPopup<TempleEffect> {
 public:
  static constexpr std::string_view kIntro = "Intro";
  static constexpr std::string_view kGetHero = "GetHero";
  static constexpr std::string_view kGetArtifact = "GetArtifact";

  /// Gives all that the chosen god's top grade earns, and only then tells of it: a sequence cut short loses nothing.
  void Bestow();
  void Show(std::string_view _Type);
  void Click_Skip();
  /// Goes on to whatever follows the sequence.
  void Close();

  void Bind(Binder& layout) override;

 private:
  void SetScreen();
  void Popup();

  Ref<Object> _Obj;  // The backdrop of the welcome.
  std::string _Type;
};

}  // namespace tenfold
