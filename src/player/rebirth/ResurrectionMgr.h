#pragma once

#include "core/base/ScrollPopup.h"
#include "core/types/Abilities.h"
#include "core/types/Items.h"
#include "core/widgets/Tabs.h"
#include "host/runtime/Color.h"

namespace tenfold {

class Button;
class Label;
class ResurrectionItem;
class Sprite;

/// The shop of the skills that outlast every rebirth: one tab is paid with rebirth stones, the other with diamonds.
class ResurrectionMgr final : public ScrollPopup<ResurrectionMgr> {
 public:
  void Show();
  void Tab_Normal() { OnOffTab(RebirthSkillType::Normal); }
  void Tab_Premium() { OnOffTab(RebirthSkillType::Premium); }
  /// Shows the balance of the open tab's currency.
  void SetItem();
  void Click_Close();

  RebirthSkillType GetSelectTab() const { return _SelectTab; }
  /// Absent while that position is scrolled out of the list.
  Ref<ResurrectionItem> GetResurrectionItem(int _Num) const;
  Object& GetPremiumTabTr() const;

  void Bind(Binder& layout) override;

 private:
  enum Labels { Title, Balance, LabelCount };
  static constexpr int kTabs = 2;
  /// Caption of the tab that is not open; the open one's is black.
  static constexpr Color _Button_Color = kSandCaption;

  struct Tab {
    Ref<Button> _Sprite;
    Ref<Label> _Label;
  };

  void SetScreen();
  void OnOffTab(RebirthSkillType _NewTabNum);

  Array<Ref<Label>, LabelCount> _Label;
  Ref<Sprite> _Sprite;  // The currency.
  Array<Tab, kTabs> _MainTab;
  RebirthSkillType _SelectTab = RebirthSkillType::Normal;
  PaymentType _Payment = PaymentType::RebirthStone;
};

}  // namespace tenfold
