#pragma once

#include <optional>
#include "core/widgets/Tabs.h"
#include "host/runtime/Color.h"

#include "core/base/ScrollPopup.h"
#include "core/types/Items.h"

namespace tenfold {

class ArtifactCard;
class ArtifactSlot;
class Button;
class Label;
class Sprite;

/// The tabs of the workshop.
enum class ArtifactType { Enchant, Awaken, Compose };

/// The artifact workshop: three tabs over one list. Enchanting buys a level; awakening and composing, together called
/// upgrades, melt five fully enchanted artifacts of one grade into a new one, on a roll made here.
class ArtifactMgr final : public ScrollPopup<ArtifactMgr> {
 public:
  static constexpr int kNoArtifact = -1;

  void Bind(Binder& layout) override;

  // ---- The tabs and the list (ArtifactMgr.cpp) ----

  /// With an artifact, that becomes the one to enchant; with kNoArtifact, the choice stays. It opens on the tab it was
  /// left on.
  void Show(int openArtifact);
  void Click_Close();
  ArtifactType GetTab() const { return _SelectTab; }
  int GetArtifactIDX(int _Num) const { return _ArtifactIDX[_Num]; }
  /// Whether the artifact is the one being worked on, or in a slot.
  bool IsPicked(int id) const;
  /// The artifact is gone, and another may get its id.
  void Forget(int id);
  void SelectEnchant(int p_A_IDX);

  // ---- Awakening and composing (ArtifactUpgrade.cpp) ----

  bool IsInUpgradeList(int _A_IDX) const;
  /// The artifact in the target slot, or _Null_Array.
  int GetUpgradeArray() const;
  /// Puts it into the first empty slot.
  void SelectUpgrade(int _A_IDX);
  void Click_ResetSlot(int _Slot);

 private:
  /// Caption of the tabs not chosen; the chosen one's is black.
  static constexpr Color _Button_Color = kSandCaption;
  static constexpr int kTabCount = 3;
  static constexpr int kSlotCount = 5;
  static constexpr int _Target_Array = 0;
  static constexpr int _Max_Awaken = 5;
  static constexpr int _Null_Array = kNoArtifact;  // an empty slot
  static constexpr const char* _On_Button = "BTN_01_Nor";
  static constexpr const char* _Off_Button = "BTN_01_OnClick";

  enum class Labels { Title, Payment, Empty, Count };
  enum class Labels_Enchant { Name, Stat, Info, Enchant, Cost, Count };
  enum class Buttons_Enchant { Normal, Count };
  enum class Labels_Upgrade { Scroll, Normal, Percent, Hint, Count };
  enum class Buttons_Upgrade { Scroll, Normal, Count };

  using Tab = Button;
  using UpgradeArtifacts = ArtifactSlot;

  /// One T for each member of the enumeration.
  template <class Enum, class T>
  using Each = Array<Ref<T>, static_cast<std::size_t>(Enum::Count)>;

  void SetScreen();
  void Tab_Enchant();
  void Tab_Awaken() { OpenUpgradeTab(ArtifactType::Awaken); }
  void Tab_Compose() { OpenUpgradeTab(ArtifactType::Compose); }
  void OnOffTab(ArtifactType _NewTab);
  void ShowBalance();
  void GetList();
  void SetList(bool posReset);
  void Click_Enchant();

  void OpenUpgradeTab(ArtifactType tab);
  bool IsAwakening() const { return _SelectTab == ArtifactType::Awaken; }
  void EmptySlots();
  void SetUpgrade();
  void SetAwaken();
  void SetCompose();
  int StarBonus(int firstSlot) const;
  /// There is no chance to show until the slots are ready.
  void ShowOffer(int actionText, int hintText, std::optional<float> chance);
  void Click_UpgradeScroll();
  void Click_Upgrade();
  bool SpendScroll();
  void ScrollAwaken();
  void ScrollCompose();
  void MeltAndRoll();
  void Awaken();
  void Compose();
  Routine UpgradeEffect();
  void ShowResult();

  Ref<Object> _Waiting;  // Blocks input, and closing, while an upgrade's effect plays.
  Each<Labels, Label> _Label;
  Ref<Sprite> _Sprite;  // the tab's currency
  Array<Ref<Tab>, kTabCount> _MainTab;
  Ref<Object> enchantPage_;
  Ref<Object> upgradePage_;
  ArtifactType _SelectTab = ArtifactType::Enchant;
  PaymentType _PaymentType = PaymentType::RebirthStone;
  List<int> _ArtifactIDX;  // the list, best first

  Each<Labels_Enchant, Label> _LabelEnchant;
  Ref<ArtifactCard> enchantCard_;
  Ref<Object> enchantHint_;
  Ref<Sprite> _SpriteEnchant;  // the price's currency
  Each<Buttons_Enchant, Button> _ButtonEnchant;
  std::optional<float> pricedCaptionY_;  // where the layout puts the caption above a price
  int _A_IDX = kNoArtifact;
  int _OpenArtifact = kNoArtifact;
  int _PriceType = 0;
  int _PriceValue = 0;

  Each<Labels_Upgrade, Label> _LabelAwaken;
  Each<Buttons_Upgrade, Button> _UpgradeButtons;
  Array<Ref<UpgradeArtifacts>, kSlotCount> _UpgradeArtifacts;
  Ref<Object> _LevelUpParticleSystem;
  float _Porbability = 0;  // per cent
  bool _UseScroll = false;
  bool _UpgradeResult = false;
  int _TargetType = 0;
  int _TargetAwaken = 0;
  int _TargetGrade = 0;
  int _ComposeType = 0;
};

}  // namespace tenfold
