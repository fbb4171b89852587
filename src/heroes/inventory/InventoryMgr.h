#pragma once

#include "core/base/ScrollPopup.h"
#include "core/types/Items.h"
#include "core/widgets/Tabs.h"
#include "host/runtime/Color.h"

namespace tenfold {

class ArtifactCard;
class Button;
class Label;
class Sprite;

/// The bag: the player's artifacts, hero pieces, items and tickets, with what can be done with the selected one.
class InventoryMgr final : public ScrollPopup<InventoryMgr> {
 public:
  struct Entry {
    InventoryItemType _ItemType;
    int _ItemIDX;     // an artifact's id, or a row of the item sheet
    bool _ItemAlarm;  // It arrived since the bag was last closed.
  };

  void Show();
  /// Lists the entries afresh and selects the first.
  void SetScreen();
  void Tab_Artifact() { OnOffTab(Tabs::Artifact); }
  void Click_Close();

  const Entry& GetEntry(int position) const { return entries_[position]; }
  bool IsSelected(int position) const { return position == _SelectedItem; }
  void SelectItem(int _Num);

  /// Something has arrived: lights the top bar's badge.
  void NewInventory() { SetAlarm(true); }

  void Bind(Binder& layout) override;

  bool _New = false;  // The badge is owed to a top bar that does not exist yet.

 private:
  /// Caption of the tabs not chosen; the chosen one's is black.
  static constexpr Color _Button_Color = kSandCaption;
  static constexpr int kNothing = -1;
  static constexpr int kTabCount = 4;

  enum class Tabs { All, Artifact, Piece, Normal };
  using Tab = Button;
  enum Labels { Title, Name, Count, Info, UseCaption, SellCaption, Price, Payment, EmptyNotice, LabelCount };
  enum Sprites { ItemIcon, PriceIcon, PaymentIcon, SpriteCount };
  enum Objects { Main, Empty, Item, Piece, Use, Sell, Sale, Balance, ObjectCount };

  void Tab_All() { OnOffTab(Tabs::All); }
  void Tab_Piece() { OnOffTab(Tabs::Piece); }
  void Tab_Normal() { OnOffTab(Tabs::Normal); }
  void OnOffTab(Tabs _NewTab);
  Routine GetItem();
  void AddArtifacts();
  void AddItems(std::initializer_list<InventoryItemType> kinds);
  void SetScroll();
  void CheckInventory() { SetAlarm(false); }
  void SetAlarm(bool on);

  const Entry& Selected() const { return entries_[_SelectedItem]; }
  void ShowArtifact(int id);
  void ShowItem(InventoryItemType kind, int item);
  void ShowPrice();

  void Click_Use();
  void UseTicket(int item);
  void UseOK();
  void Click_Sell();
  void DecompositionOK();

  List<Entry> entries_;
  Array<Ref<Label>, LabelCount> _Label;
  Array<Ref<Sprite>, SpriteCount> _Sprite;
  Array<Ref<Object>, ObjectCount> _Obj;
  Array<Ref<Tab>, kTabCount> _MainTab;
  Ref<ArtifactCard> card_;
  Tabs _SelectTab = Tabs::All;
  InventoryItemType _SelectItemType = InventoryItemType::Artifact;
  int _SelectedItem = kNothing;
  int _IDX = kNothing;  // the selected entry's sale currency
  double _Price = 0;
  double _Payment = 0;
  int _A_Awaken = 0;
  int _A_Enchant = 0;
  int _A_Type = 0;
  int _EnchantPriceValue = 0;
  int _EnchantAddPriceValue = 0;
  int _DecompositionReward = 0;
};

}  // namespace tenfold
