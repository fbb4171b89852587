#pragma once

#include <optional>
#include <string>

#include "core/base/ScrollPopup.h"
#include "features/guild/Guild.h"

namespace tenfold {

class Button;
class GuildEmblem;
class Label;
class TextField;

/// The form with which a player founds a guild, and with which its master edits, renames or disbands it. The choices
/// are kept between openings.
class GuildCreateMgr final : public ScrollPopup<GuildCreateMgr> {
 public:
  void Show();
  void Click_Close();
  /// The server has accepted the new name.
  void Change();

  void Select_Emblem0(int shape);
  void Select_Emblem1(int shape);
  const EmblemDesign& GetDesign() const { return design_; }

  void Bind(Binder& layout) override;

 private:
  enum Inputs { Limit, Info, InputCount };
  enum Panels { Creation, Management, PanelCount };
  static constexpr int kColors = 5;

  void SetScreen();
  void SetCreate();
  void SetManagement();
  void SetEmblem();
  void ChoosePublic(int choice);
  void Click_Public() { ChoosePublic(Guild::kOpen); }
  void Click_Private() { ChoosePublic(Guild::kPrivate); }
  void Click_Color1(int color);
  void Click_Color2(int color);
  /// Nothing unless the field holds a whole number of 0 or more.
  std::optional<int> EnteredLimit() const;

  void Click_Create();
  void Create();
  void Click_Apply();
  void Click_Change();
  void Click_Revocation();
  void Revocation();
  void CloseGuildScreens();

  EmblemDesign design_;
  int _Check_Public_Sel = Guild::kOpen;
  std::string sentName_;

  Ref<Label> title_;
  Ref<Label> level_;
  Ref<GuildEmblem> _Emblem;
  Array<Ref<TextField>, InputCount> _Input;
  Ref<TextField> _InputCreate;
  Ref<TextField> _InputManagement;
  Ref<Button> _ButtonCreate;
  Ref<Button> renameButton_;
  Array<Ref<Object>, PanelCount> _ObjectList;
  Array<Ref<Object>, 2> _Check_Public;
  Array<Ref<Object>, kColors> _Check_Color1;
  Array<Ref<Object>, kColors> _Check_Color2;
};

}  // namespace tenfold
