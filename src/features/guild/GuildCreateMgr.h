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

  void Select_Emblem0(int _Num);
  void Select_Emblem1(int _Num);

  void Bind(Binder& layout) override;
  void OnWake() override;

 private:
  enum Inputs { Limit, Info, InputCount };
  enum Panels { Creation, Management, PanelCount };
  // 0 is the title; 1 and 2 name the open and the private choice.
  enum Labels { Title, PublicCaption, PrivateCaption, LimitCaption, LabelCount };
  static constexpr int kColors = 5;

  void SetScreen();
  void SetCreate();
  void SetManagement();
  void SetEmblem();
  void ChoosePublic(int choice);
  void Click_Public();
  void Click_Private();
  void ClickColor(void (GuildCreateMgr::*layer)(int), int color);
  void Click_Color1(int _Num);
  void Click_Color2(int _Num);
  void Click_Color1_0() { ClickColor(&GuildCreateMgr::Click_Color1, 0); }
  void Click_Color1_1() { ClickColor(&GuildCreateMgr::Click_Color1, 1); }
  void Click_Color1_2() { ClickColor(&GuildCreateMgr::Click_Color1, 2); }
  void Click_Color1_3() { ClickColor(&GuildCreateMgr::Click_Color1, 3); }
  void Click_Color1_4() { ClickColor(&GuildCreateMgr::Click_Color1, 4); }
  void Click_Color2_0() { ClickColor(&GuildCreateMgr::Click_Color2, 0); }
  void Click_Color2_1() { ClickColor(&GuildCreateMgr::Click_Color2, 1); }
  void Click_Color2_2() { ClickColor(&GuildCreateMgr::Click_Color2, 2); }
  void Click_Color2_3() { ClickColor(&GuildCreateMgr::Click_Color2, 3); }
  void Click_Color2_4() { ClickColor(&GuildCreateMgr::Click_Color2, 4); }
  /// Nothing unless the field holds a whole number of 0 or more.
  std::optional<int> EnteredLimit() const;

  void Click_Create();
  void Create();
  void Click_Apply();
  void Click_Change();
  void Click_Revocation();
  void Revocation();
  void CloseGuildScreens();

  int _Emblem0 = 0;  // The shape behind, in the colour _Check_Color1_Sel.
  int _Emblem1 = 0;  // The shape in front, in the colour _Check_Color2_Sel.
  int _Check_Color1_Sel = 0;
  int _Check_Color2_Sel = 0;
  int _Check_Public_Sel = kOpenGuild;

  Array<Ref<Label>, LabelCount> _Label;
  Array<Ref<Label>, 2> _LabelCreate;
  Array<Ref<Label>, 4> _LabelManagement;
  Ref<GuildEmblem> _Emblem;
  Array<Ref<TextField>, InputCount> _Input;
  Ref<TextField> _InputCreate;
  Ref<TextField> _InputManagement;
  Ref<Button> _ButtonCreate;
  Array<Ref<Object>, PanelCount> _ObjectList;
  Array<Ref<Object>, 2> _Check_Public;
  Array<Ref<Object>, kColors> _Check_Color1;
  Array<Ref<Object>, kColors> _Check_Color2;
};

}  // namespace tenfold
