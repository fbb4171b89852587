/*
 * Requests paid draws, then grants and reveals what comes back. UpdateGacha picks the handler, and
 * both handlers go through Reveal, which empties the old cards, grants each draw along with its
 * card, and only then shows them and closes the busy indicator.
 */
#include "core/sheets/CSVMgr.h"
#include "heroes/gacha/GachaEffectMgr.h"
#include "host/platform/Log.h"
#include "net/protocol/Request.h"
#include "player/state/PlayerMgr.h"

namespace tenfold {

using namespace protocol;

namespace {

// Grants a hero and adds its card to the reveal.
void GrantHero(int cardType, int hero) {
  const bool isNew = PlayerMgr::Instance()->AddHero(hero, HeroSource::Gacha, true);
  // The card's flag is the reverse of isNew: true marks a hero the player already had.
  GachaEffectMgr::Instance()->AddItem(cardType, hero, !isNew);
}

void GrantDraw(int type, const Json& draw) {
  constexpr int kPiecesPerDrawRow = 0;
  const CSVMgr& sheets = *CSVMgr::Instance();
  // A type other than these three grants nothing and adds no card.
  if (type == GachaRewardType::Hero) {
    GrantHero(type, SheetRowOf(draw["G_ID"], sheets.GetHeroCnt()));
  } else if (type == GachaRewardType::Artifact) {
    const int artifact = SheetRowOf(draw["G_ID"], sheets.GetArtifactCount());
    PlayerMgr::Instance()->AddArtifact(artifact, 1, 0);
    GachaEffectMgr::Instance()->AddItem(type, artifact, false);
  } else if (type == GachaRewardType::HeroPiece) {
    const int piece = SheetRowOf(draw["G_ID"], sheets.GetItemCnt());
    // The reply says which piece was drawn; how many it is worth comes from the sheet.
    PlayerMgr::Instance()->AddResource(piece, sheets.GetEvent_Count(kPiecesPerDrawRow), true);
    GachaEffectMgr::Instance()->AddItem(type, piece, false);
  }
}

void Reveal(const Json& data, void (*grant)(int type, const Json& draw)) {
  GachaEffectMgr::Instance()->ClearItem();
  for (const Json& draw : data["Gacha"].Items()) {
    if (draw.Has("G_Type")) grant(draw.Int("G_Type"), draw);
  }
  GachaEffectMgr::Instance()->Show();
  CloseBusy();
}

}  // namespace

// Every draw has been paid for, so none has a key.
void NetworkMgr::UpdateGacha(int _PackageID, int _Count, bool _Tutorial) {
  SendAndWait({.endpoint = "SelectGacha.php",
               .members = {{"P_ID", _PackageID}, {"P_Count", _Count}},
               .handler = _Tutorial ? &NetworkMgr::FixedGachaReceive : &NetworkMgr::UpdateGachaReceive});
}

void NetworkMgr::UpdateGachaReceive(const Json& _Data) {
  LogInfo("{}", _Data.Dump());
  Reveal(_Data, GrantDraw);
}

void NetworkMgr::FixedGachaReceive(const Json& _Data) {
  static constexpr int kTutorialHero = 55;
  // The reply decides only the number of cards and their type, and its G_ID is ignored. The lambda
  // captures nothing, so it converts to the plain function pointer Reveal takes.
  Reveal(_Data, [](int type, const Json&) { GrantHero(type, kTutorialHero); });
}

}  // namespace tenfold
