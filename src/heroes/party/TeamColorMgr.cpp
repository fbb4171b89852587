/*
 * Lists party effects in a scroll page. Show picks the kind, fills the list of effect numbers and
 * then has the rows drawn; each row looks up its own effect through GetTeamColorIDX and reads the
 * rest from the sheets. The list must therefore be filled before ShowEntries runs.
 */
#include "heroes/party/TeamColorMgr.h"

#include "core/sheets/CSVMgr.h"
#include "heroes/detail/HeroLooks.h"
#include "host/platform/Format.h"
#include "host/ui/Label.h"
#include "host/ui/Sprite.h"
#include "player/state/PlayerMgr.h"

namespace tenfold {
namespace {

/// A party effect with the races, classes or heroes that it asks for; dimmed unless it is in force.
class TeamColorItem final : public DynamicScrollItem {
 public:
  void Bind(Binder& layout) override {
    layout.Field("_Info", _Info);
    layout.Field("_Obj", _Obj);
    layout.Field("_Sprite", _Sprite);
    layout.Field("_Label", _Label);
    layout.Field("_BlackBG", _BlackBG);
    layout.Field("active", active_);
  }

  void SetScreen() override {
    const CSVMgr& sheets = *CSVMgr::Instance();
    _PE_IDX = TeamColorMgr::Instance()->GetTeamColorIDX(_Num);
    _Info[Title]->SetText(sheets.GetPartyEffectName(_PE_IDX));
    _Info[Info]->SetText(sheets.GetPartyEffectDescription(_PE_IDX));
    // One row of places serves every kind.
    partyEffectType = sheets.GetPartyEffectType(_PE_IDX);
    for (int place = 0; place < kPartySize; ++place) {
      // Places beyond the effect's target count are hidden, and targets beyond kPartySize are not
      // drawn.
      const bool used = place < sheets.GetPartyEffectTargetCnt(_PE_IDX);
      _Obj[place]->SetShown(used);
      if (used) ShowTarget(place, partyEffectType, sheets.GetPartyEffectTarget(_PE_IDX, place));
    }
    // Compared with the player's effects in force rather than with the list on show, so a row is
    // lit or dimmed correctly under every kind.
    const bool applies = PlayerMgr::Instance()->GetTeamColor().Contains(_PE_IDX);
    _BlackBG->SetShown(!applies);
    active_->SetShown(applies);
  }

 private:
  // Indexes into _Info, so the layout has to give the title label first.
  enum Labels { Title, Info, LabelCount };

  // What `target` counts depends on the kind: a race, a class or, for the remaining kinds, a hero
  // whose face is loaded.
  void ShowTarget(int place, PartyEffectType kind, int target) {
    Sprite& picture = *_Sprite[place];
    Label& name = *_Label[place];
    if (kind == PartyEffectType::Race) {
      picture.SetSprite(Format("Race{0}", target));
      name.SetText(RaceName(target));
    } else if (kind == PartyEffectType::Class) {
      picture.SetSprite(Format("Class{0}", target));
      name.SetText(ClassName(target));
    } else {
      picture.SetTexture(ResourceMgr::Instance()->GetTexture("face", target));
      name.SetText("");  // A hero is known by its face.
    }
  }

  Array<Ref<Label>, LabelCount> _Info;
  Array<Ref<Object>, kPartySize> _Obj;
  Array<Ref<Sprite>, kPartySize> _Sprite;
  Array<Ref<Label>, kPartySize> _Label;
  Ref<Object> _BlackBG;
  Ref<Object> active_;
  int _PE_IDX = -1;
  PartyEffectType partyEffectType = PartyEffectType::Race;
};

const LayoutClass<TeamColorItem> kTeamColorItem("TeamColorItem");
const LayoutClass<TeamColorMgr> kTeamColorMgr("TeamColorMgr");

}  // namespace

void TeamColorMgr::Show(PartyEffectType kind) {
  Open();
  PlayClick();
  // A kind that is asked for replaces the last one. With None the last one stays, and Apply steps
  // in only if there is none.
  if (kind != PartyEffectType::None) {
    _SelectType = kind;
  } else if (_SelectType == PartyEffectType::None) {
    _SelectType = PartyEffectType::Apply;
  }
  // Apply is no kind in the sheet: its list comes from the player's state.
  _PE_IDX = _SelectType == PartyEffectType::Apply ? PlayerMgr::Instance()->GetTeamColor()
                                                  : List<int>(CSVMgr::Instance()->GetPartyEffect(_SelectType));
  ShowEntries(_PE_IDX.Count(), true);
}

// Forgetting the kind makes the next Show(None) begin with Apply again. The base class's Close is
// named in full because this method hides it.
void TeamColorMgr::Close() {
  _SelectType = PartyEffectType::None;
  EditorPage::Close();
}

}  // namespace tenfold
