/*
 * Shows the ranking boards, one per tab, with the player's own line and a scrolling list. Choosing
 * a tab clears the old board, asks NetworkMgr for the new one and meanwhile fills the player's
 * line from local data. Rows are gathered through SetRanking, and SetScroll then shows them all at
 * once. Each RankingItem draws itself by looking up its entry in the RankingMgr instance.
 */
#include "features/ranking/RankingMgr.h"

#include "core/device/ResourceMgr.h"
#include "core/sheets/TextLookup.h"
#include "core/widgets/Tabs.h"
#include "host/platform/Format.h"
#include "host/ui/Button.h"
#include "host/ui/Label.h"
#include "net/protocol/NetworkMgr.h"
#include "player/state/PlayerMgr.h"

namespace tenfold {
namespace {

const LayoutClass<RankingMgr> kRankingMgr("RankingMgr");
const LayoutClass<RankingItem> kRankingItem("RankingItem");

constexpr int kTitleText = 114;
constexpr int kInfoText = 1527;
constexpr int kMyInfoText = 1529;
constexpr int kPlaceText = 1530;

// Levels are stored from 0 and shown from 1: a stored 0 reads "LV.1".
std::string LevelText(int level) { return Format("LV.{0}", level + 1); }

void ShowFaces(const Array<Ref<Sprite>, kPartySize>& faces, const Array<int, kPartySize>& heroes) {
  for (int slot = 0; slot < kPartySize; ++slot) {
    // A negative hero number means an empty place in the party. Its texture is set to null, so a
    // reused row does not keep the face of the entry it showed before.
    faces[slot]->SetTexture(heroes[slot] < 0 ? nullptr : ResourceMgr::Instance()->GetTexture("face", heroes[slot]));
  }
}

// Stages count from 0, so a player on stage 0 is shown 1. Rebirths and the arena score are shown
// as they are.
int OwnScore(const PlayerMgr& player, RankingType kind) {
  if (kind == RankingType::Stage) return player.GetStageFull() + 1;
  return kind == RankingType::Rebirth ? player.GetResurrection() : player.GetColosseumScore();
}

}  // namespace

void RankingMgr::Bind(Binder& layout) {
  ScrollPopup::Bind(layout);
  layout.Field("_Label", _Label);
  for (int tab = 0; tab < kTabs; ++tab) {
    layout.Field(Format("tab{0}", tab), _MainTab[tab]._Sprite);
    layout.Field(Format("caption{0}", tab), _MainTab[tab]._Label);
  }
  layout.Field("_MyInfoLabel", _MyInfoLabel);
  layout.Field("_MyHero", _MyHero);
  layout.Handler("Tab_StageRanking", &RankingMgr::Tab_StageRanking);
  layout.Handler("Tab_RebirthRanking", &RankingMgr::Tab_RebirthRanking);
  layout.Handler("Tab_ColosseumRanking", &RankingMgr::Tab_ColosseumRanking);
  layout.Handler("Tab_Ranking3", &RankingMgr::Tab_Ranking3);
  layout.Handler("Click_Reward", &RankingMgr::Click_Reward);
  layout.Handler("Click_Close", &RankingMgr::Click_Close);
}

void RankingMgr::Show(RankingType rankingType) {
  // Set before SetScreen, which passes it on to ChooseTab as the board to open.
  _SelectTab = rankingType;
  Open();
  SetScreen();
}

void RankingMgr::SetScreen() {
  _Label[Title]->SetText(TextOf(kTitleText));
  _Label[MyInfo]->SetText(TextOf(kMyInfoText));
  _Label[Info]->SetText(TextOf(kInfoText));
  constexpr Array<int, kBoards> kTabTexts{{16, 209, 502}};
  // The captions must be written before ChooseTab, since OnOffTab copies the chosen tab's caption
  // to the heading of the score column.
  for (int tab = 0; tab < kBoards; ++tab) _MainTab[tab]._Label->SetText(TextOf(kTabTexts[tab]));
  ChooseTab(_SelectTab);
}

void RankingMgr::Click_Close() {
  PlayClick();
  ResetScroll();
  Close();
}

void RankingMgr::Click_Reward() {
  PlayClick();
  PlayerMgr::Instance()->GetSaveBattleRank();
}

void RankingMgr::ChooseTab(RankingType kind) {
  // A tap within a second of the last accepted one is dropped whole, with no sound and no request,
  // which limits how often the server is asked.
  if (!TakeLock()) return;
  if (kind == RankingType::Colosseum) PlayClick();
  OnOffTab(kind);
}

bool RankingMgr::TakeLock() {
  if (_CoolTime) return false;
  StartRoutine("WaitCoolTime", WaitCoolTime());
  return true;
}

Routine RankingMgr::WaitCoolTime() {
  _CoolTime = true;
  co_await RealSeconds(1);
  _CoolTime = false;
}

void RankingMgr::OnOffTab(RankingType _NewTabNum) {
  PlayClick();
  _SelectTab = _NewTabNum;
  for (int tab = 0; tab < kTabs; ++tab) {
    ShowTab(*_MainTab[tab]._Sprite, tab == _NewTabNum);
    _MainTab[tab]._Label->SetColor(tab == _NewTabNum ? kBlack : _Button_Color);
  }
  _Label[ScoreInfo]->SetText(_MainTab[_NewTabNum]._Label->Text());
  // Clears the last board before the next is requested, because SetRanking only appends and would
  // otherwise mix the two. It also blanks the player's own line, so SetMyData has to come after
  // it.
  ResetScroll();
  NetworkMgr::Instance()->SelectRanking(_NewTabNum);
  SetMyData();
}

std::string RankingMgr::GetTabLabel() const { return _Label[ScoreInfo]->Text(); }

void RankingMgr::ResetScroll() {
  // The entries and the scroll's count go to zero together; rows left in the scroll would look up
  // entries that are gone.
  entries_.clear();
  _DynamicScroll[0]->ShowFromStart(0);
  for (const Ref<Label>& label : _MyInfoLabel) label->SetText("");
  for (const Ref<Sprite>& face : _MyHero) face->SetTexture(nullptr);
}

// What the game knows by itself, until the reply brings the server's figures.
void RankingMgr::SetMyData() {
  const PlayerMgr& player = *PlayerMgr::Instance();
  const bool arena = _SelectTab == RankingType::Colosseum;
  for (int slot = 0; slot < kPartySize; ++slot) {
    // The arena has a party of its own, so the faces shown depend on the board and not just on the
    // player.
    _HeroSlot[slot] = arena ? player.GetColosseumHeroSlot(slot) : player.GetHeroSlot(slot);
  }
  // The rank of 0 only fills the parameter; the label it writes is overwritten right after.
  SetMyRanking(0, ToText(OwnScore(player, _SelectTab)), player.GetLv(), player.GetName(), _HeroSlot);
  // Only the arena keeps a rank of its own; the others wait for the server's.
  _MyInfoLabel[Rank]->SetText(arena ? ToText(player.GetColosseumRank()) : "");
}

// Only collects a row; nothing is drawn until SetScroll is called. The order of the calls is the
// order of the list, as the entries are not sorted here.
void RankingMgr::SetRanking(int _Rank, int _Score, int _Lv, const std::string& _Name, int _H_IDX0, int _H_IDX1,
                            int _H_IDX2, int _H_IDX3) {
  entries_.push_back({_Rank, _Score, _Lv, _Name, {{_H_IDX0, _H_IDX1, _H_IDX2, _H_IDX3}}});
}

void RankingMgr::SetMyRanking(int _Rank, const std::string& _Score, int _Lv, const std::string& _Name,
                              const Array<int, kPartySize>& _Heroes) {
  _MyInfoLabel[Name]->SetText(_Name);
  _MyInfoLabel[Level]->SetText(LevelText(_Lv));
  _MyInfoLabel[Score]->SetText(_Score);
  _MyInfoLabel[Rank]->SetText(Format(TextOf(kPlaceText), _Rank));
  ShowFaces(_MyHero, _Heroes);
}

void RankingMgr::SetScroll() { _DynamicScroll[0]->ShowFromStart(entries_.Count()); }

void RankingItem::Bind(Binder& layout) {
  layout.Field("_Label", _Label);
  layout.Field("_Texture", _Texture);
  layout.Field("_RankSprite", _RankSprite);
}

void RankingItem::SetScreen() {
  constexpr int kPlainBadge = 4;  // every rank from here on has the same badge
  const RankingMgr& screen = *RankingMgr::Instance();
  const RankingEntry& entry = screen.GetEntry(_Num);
  // Ranks 1 to 3 have badges of their own: rank 2 gives Rank_Class2 and rank 57 gives Rank_Class4.
  // The lower bound turns a rank of 0 into 1, so that the name of the sprite stays within the
  // four.
  _RankSprite->SetSprite(Format("Rank_Class{0}", std::clamp(entry._Rank, 1, kPlainBadge)));
  _Label[Rank]->SetText(ToText(entry._Rank));
  _Label[Name]->SetText(entry._Name);
  _Label[Level]->SetText(LevelText(entry._Lv));
  // The score's caption is taken from the open tab, so one row layout serves every board.
  _Label[ScoreInfo]->SetText(screen.GetTabLabel());
  _Label[ScoreData]->SetText(ToText(entry._Score));
  ShowFaces(_Texture, entry._Heroes);
}

}  // namespace tenfold
