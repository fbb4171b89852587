/*
 * Serves both to found a guild and to manage the player's own, and SetScreen picks the side by
 * whether PlayerMgr knows a guild. Emblem, colours and the public flag are kept in members, which
 * the clicks change and SetEmblem or ChoosePublic draws; name, introduction and limit stay in
 * their text fields until they are sent. Requests go out through NetworkMgr. Saved settings are
 * also written to the copy of the guild that GuildListMgr holds, from which the management side is
 * filled. Diamonds for a new name are taken only in Change, the second half of a renaming.
 */
#include "features/guild/GuildCreateMgr.h"

#include "core/device/ResourceMgr.h"
#include "core/popups/Notices.h"
#include "core/sheets/TextLookup.h"
#include "core/types/Items.h"
#include "features/guild/GuildInfoMgr.h"
#include "features/guild/GuildListMgr.h"
#include "features/guild/GuildLooks.h"
#include "host/platform/Format.h"
#include "host/ui/Button.h"
#include "host/ui/Label.h"
#include "host/ui/TextField.h"
#include "net/protocol/NetworkMgr.h"
#include "player/state/PlayerMgr.h"

namespace tenfold {
namespace {

// Shapes are numbered from 0, so the back layer offers 0 to 14 and the front layer 0 to 13.
constexpr int kBackShapes = 15;
constexpr int kFrontShapes = 14;

constexpr int kCreateText = 2226;
constexpr int kNamePromptText = 2236;
constexpr int kIntroductionPromptText = 2231;
constexpr int kCreateQuestionText = 2246;
constexpr int kManageText = 2252;
constexpr int kDisbandText = 2259;
constexpr int kSaveText = 2260;
constexpr int kEntryLevelText = 2605;  // the level that a guild asks of those who join
constexpr int kRenamedText = 2263;
constexpr int kDisbandQuestionText = 2265;

// A balance of exactly kGuildPrice is enough.
bool CanPay() { return PlayerMgr::Instance()->GetResource(PaymentType::FreeCash) >= kGuildPrice; }
// Button_00 means that the price can be paid. Click_Create compares against this very name, so the
// two have to change together.
const char* PriceSprite() { return CanPay() ? "Button_00" : "Button_01"; }
// GuildListMgr is itself the copy, so whatever is set through this reference is what the guild
// list holds.
MyGuildCopy& MyGuild() { return *GuildListMgr::Instance(); }

// Works like a set of radio buttons: the object at the index is shown and the others are hidden.
// An index outside the span, such as -1, hides them all.
void ShowOnly(std::span<const Ref<Object>> objects, int shown) {
  for (int i = 0; i < std::ssize(objects); ++i) objects[i]->SetShown(i == shown);
}

/// One of the shapes on offer for a layer of the emblem.
template <int kLayer, void (GuildCreateMgr::*kSelect)(int)>
class ShapeItem final : public DynamicScrollItem {
 public:
  void Bind(Binder& layout) override {
    DynamicScrollItem::Bind(layout);
    layout.Field("shape", shape_);
  }

  // The row number is the shape number, which is also what a click hands to the popup.
  void SetScreen() override { shape_->SetSprite(EmblemSprite(kLayer, _Num)); }
  // The template argument names the setter, and so one class serves both layers: Emblem0Item ends
  // in Select_Emblem0, Emblem1Item in Select_Emblem1.
  void OnClick() override { std::invoke(kSelect, *GuildCreateMgr::Instance(), _Num); }

 private:
  Ref<Sprite> shape_;
};

using Emblem0Item = ShapeItem<0, &GuildCreateMgr::Select_Emblem0>;
using Emblem1Item = ShapeItem<1, &GuildCreateMgr::Select_Emblem1>;

const LayoutClass<GuildCreateMgr> kGuildCreateMgr("GuildCreateMgr");
const LayoutClass<Emblem0Item> kEmblem0Item("Emblem0Item");
const LayoutClass<Emblem1Item> kEmblem1Item("Emblem1Item");

}  // namespace

void GuildCreateMgr::Bind(Binder& layout) {
  ScrollPopup::Bind(layout);
  layout.Field("_Label", _Label);
  layout.Field("_LabelCreate", _LabelCreate);
  layout.Field("_LabelManagement", _LabelManagement);
  layout.Field("_Emblem", _Emblem);
  layout.Field("_Input", _Input);
  layout.Field("_InputCreate", _InputCreate);
  layout.Field("_InputManagement", _InputManagement);
  layout.Field("_ButtonCreate", _ButtonCreate);
  layout.Field("_ObjectList", _ObjectList);
  layout.Field("_Check_Public", _Check_Public);
  layout.Field("_Check_Color1", _Check_Color1);
  layout.Field("_Check_Color2", _Check_Color2);
  layout.Handler("Click_Public", &GuildCreateMgr::Click_Public);
  layout.Handler("Click_Private", &GuildCreateMgr::Click_Private);
  layout.Handler("Click_Color1_0", &GuildCreateMgr::Click_Color1_0);
  layout.Handler("Click_Color1_1", &GuildCreateMgr::Click_Color1_1);
  layout.Handler("Click_Color1_2", &GuildCreateMgr::Click_Color1_2);
  layout.Handler("Click_Color1_3", &GuildCreateMgr::Click_Color1_3);
  layout.Handler("Click_Color1_4", &GuildCreateMgr::Click_Color1_4);
  layout.Handler("Click_Color2_0", &GuildCreateMgr::Click_Color2_0);
  layout.Handler("Click_Color2_1", &GuildCreateMgr::Click_Color2_1);
  layout.Handler("Click_Color2_2", &GuildCreateMgr::Click_Color2_2);
  layout.Handler("Click_Color2_3", &GuildCreateMgr::Click_Color2_3);
  layout.Handler("Click_Color2_4", &GuildCreateMgr::Click_Color2_4);
  layout.Handler("Click_Create", &GuildCreateMgr::Click_Create);
  layout.Handler("Click_Apply", &GuildCreateMgr::Click_Apply);
  layout.Handler("Click_Change", &GuildCreateMgr::Click_Change);
  layout.Handler("Click_Revocation", &GuildCreateMgr::Click_Revocation);
  layout.Handler("Click_Close", &GuildCreateMgr::Click_Close);
}

void GuildCreateMgr::OnWake() {
  ScrollPopup::OnWake();
  // SetCreate doesn't fill this field. Without a number in it EnteredLimit would return nothing,
  // and Click_Create would stop there.
  _Input[Limit]->SetText("0");  // open to every level until the player says otherwise
}

void GuildCreateMgr::Show() {
  Open();
  SetScreen();
}

void GuildCreateMgr::Click_Close() {
  PlayClick();
  Close();
}

void GuildCreateMgr::SetScreen() {
  constexpr int kOpenText = 2233;
  constexpr int kPrivateText = 2234;
  constexpr int kLimitText = 2237;
  _Label[PublicCaption]->SetText(TextOf(kOpenText));
  _Label[PrivateCaption]->SetText(TextOf(kPrivateText));
  _Label[LimitCaption]->SetText(TextOf(kLimitText));
  // -1 stands for a player without a guild.
  if (PlayerMgr::Instance()->GetGuild() == -1) {
    SetCreate();
  } else {
    SetManagement();
  }
  _DynamicScroll[0]->ShowFromStart(kBackShapes);
  _DynamicScroll[1]->ShowFromStart(kFrontShapes);
  // These two draw from the members, so they have to come after SetManagement, which loads the
  // guild's own choices into them.
  ChoosePublic(_Check_Public_Sel);
  SetEmblem();
}

// Leaves the emblem, the colours, the public flag and the limit alone, so they stand as they were
// last chosen.
void GuildCreateMgr::SetCreate() {
  _Label[Title]->SetText(TextOf(kCreateText));
  ShowOnly(_ObjectList, Creation);
  _LabelCreate[0]->SetText(TextOf(kCreateText));
  _LabelCreate[1]->SetText(TextOf(kNamePromptText));
  // Sent as they stand if the player types nothing.
  _InputCreate->SetText(TextOf(kNamePromptText));
  _Input[Info]->SetText(TextOf(kIntroductionPromptText));
  _ButtonCreate->SetSprite(PriceSprite());
}

// Refills every field and choice from the copy, so edits that were never saved are gone when the
// screen is filled again.
void GuildCreateMgr::SetManagement() {
  const MyGuildCopy& guild = MyGuild();
  _Label[Title]->SetText(TextOf(kManageText));
  ShowOnly(_ObjectList, Management);
  _LabelManagement[0]->SetText("");
  _LabelManagement[1]->SetText(TextOf(kEntryLevelText));
  _LabelManagement[2]->SetText(TextOf(kSaveText));
  _LabelManagement[3]->SetText(TextOf(kDisbandText));
  _InputManagement->SetText(guild.GetMyGuildName());
  _Input[Limit]->SetText(ToText(guild.GetMyGuildLimit()));
  _Input[Info]->SetText(guild.GetMyGuildInfo());
  _Emblem0 = guild.GetMyGuildEmblem0();
  _Emblem1 = guild.GetMyGuildEmblem1();
  // The guild counts its colours by layer from 0, the checks count from 1: colour 0, for the back,
  // belongs to _Check_Color1_Sel and colour 1, for the front, to _Check_Color2_Sel.
  _Check_Color1_Sel = guild.GetMyGuildColor0();
  _Check_Color2_Sel = guild.GetMyGuildColor1();
  _Check_Public_Sel = guild.GetMyGuildPublic();
}

// Draws the emblem and both rows of colour marks from the members, so a handler only has to change
// its one value and call this.
void GuildCreateMgr::SetEmblem() {
  _Emblem->Show(_Emblem0, _Emblem1, EmblemColor(_Check_Color1_Sel), EmblemColor(_Check_Color2_Sel));
  ShowOnly(_Check_Color1, _Check_Color1_Sel);
  ShowOnly(_Check_Color2, _Check_Color2_Sel);
}

void GuildCreateMgr::Select_Emblem0(int _Num) {
  _Emblem0 = _Num;
  SetEmblem();
}

void GuildCreateMgr::Select_Emblem1(int _Num) {
  _Emblem1 = _Num;
  SetEmblem();
}

void GuildCreateMgr::Click_Color1(int _Num) {
  _Check_Color1_Sel = _Num;
  SetEmblem();
}

void GuildCreateMgr::Click_Color2(int _Num) {
  _Check_Color2_Sel = _Num;
  SetEmblem();
}

void GuildCreateMgr::Click_Public() { ChoosePublic(kOpenGuild); }

void GuildCreateMgr::Click_Private() { ChoosePublic(kPrivateGuild); }

// Passes the colour to the given setter: with Click_Color2 and 3, _Check_Color2_Sel becomes 3 and
// the emblem is redrawn.
void GuildCreateMgr::ClickColor(void (GuildCreateMgr::*layer)(int), int color) { (this->*layer)(color); }

// The flag is also the index of its check mark, 0 for open and 1 for private, so the marks must be
// bound in that order.
void GuildCreateMgr::ChoosePublic(int choice) {
  _Check_Public_Sel = choice;
  ShowOnly(_Check_Public, choice);
}

// Gives the limit only if the field holds a number from 0 up: "12" gives 12 and "0" gives 0, while
// "-3" gives nothing. Callers take an empty result as a reason to send nothing.
std::optional<int> GuildCreateMgr::EnteredLimit() const {
  const std::optional<int> limit = TryParse<int>(_Input[Limit]->Text());
  return limit && *limit >= 0 ? limit : std::nullopt;
}

void GuildCreateMgr::Click_Create() {
  // Goes by the button as SetCreate drew it and doesn't ask for the balance again.
  if (_ButtonCreate->SpriteName() != "Button_00" || !EnteredLimit()) return;
  AskToConfirm(Format(TextOf(kCreateQuestionText), _InputCreate->Text()), {this, &GuildCreateMgr::Create});
}

// The price is paid when the server has agreed; should the balance have fallen short by then, the guild stands all the
// same.
void GuildCreateMgr::Create() {
  // The limit travels as the text in the field; EnteredLimit has only checked that it can be read.
  NetworkMgr::Instance()->CreateGuild(_InputCreate->Text(), _Input[Info]->Text(), _Input[Limit]->Text(),
                                      _Check_Public_Sel, _Emblem0, _Emblem1, _Check_Color1_Sel, _Check_Color2_Sel);
}

void GuildCreateMgr::Click_Apply() {
  const std::optional<int> limit = EnteredLimit();
  // Comes before the request, so that an unreadable limit changes neither the server nor the copy.
  if (!limit) return;
  NetworkMgr::Instance()->UpdateGuild(_Input[Info]->Text(), _Input[Limit]->Text(), _Check_Public_Sel, _Emblem0,
                                      _Emblem1, _Check_Color1_Sel, _Check_Color2_Sel);
  // The copy is brought up to date without waiting for an answer. A setting that is sent but not
  // copied here would show its old value the next time SetManagement fills the screen. The name is
  // absent because it has a price and goes through Click_Change.
  MyGuildCopy& guild = MyGuild();
  guild.SetMyGuildPublic(_Check_Public_Sel);
  guild.SetMyGuildInfo(_Input[Info]->Text());
  guild.SetMyGuildEmblem0(_Emblem0);
  guild.SetMyGuildEmblem1(_Emblem1);
  guild.SetMyGuildColor0(_Check_Color1_Sel);
  guild.SetMyGuildColor1(_Check_Color2_Sel);
  guild.SetMyGuildLimit(*limit);
  CloseGuildScreens();
}

void GuildCreateMgr::Click_Change() {
  // Only checks the balance and sends the new name; the diamonds are taken in Change. With too few
  // of them the click does nothing.
  if (CanPay()) NetworkMgr::Instance()->UpdateGuildName(_InputManagement->Text());
}

// Completes what Click_Change began: takes the price, tells the player, and brings the copy into
// line.
void GuildCreateMgr::Change() {
  PlayerMgr::Instance()->UseResource(PaymentType::FreeCash, kGuildPrice);
  ShowNotice(kRenamedText);
  MyGuild().SetMyGuildName(_InputManagement->Text());  // as the field reads when the server has agreed
  CloseGuildScreens();
}

void GuildCreateMgr::Click_Revocation() {
  // The question takes the name from the copy, since the field may hold a new name that was typed
  // but never sent.
  AskToConfirm(Format(TextOf(kDisbandQuestionText), MyGuild().GetMyGuildName()), {this, &GuildCreateMgr::Revocation});
}

// Only sends the request; neither the copy nor the screens are touched here.
void GuildCreateMgr::Revocation() { NetworkMgr::Instance()->DeleteGuild(); }

// Used after a save and after a renaming. The other two screens are closed through their own
// Click_Close, so whatever they do on closing is done here too.
void GuildCreateMgr::CloseGuildScreens() {
  Click_Close();
  GuildInfoMgr::Instance()->Click_Close();
  GuildListMgr::Instance()->Click_Close();
}

}  // namespace tenfold
