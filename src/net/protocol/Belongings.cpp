#include "host/platform/Format.h"
#include "net/protocol/Request.h"
#include "player/state/PlayerMgr.h"

namespace tenfold {

using namespace protocol;

// A change that is replaced in the queue lives on in the newer request's old balance.
void NetworkMgr::UpdateResource(int slot, double change) {
  Send({"UpsertResource.php",
        {{"R_IDX", slot}, {"R_Cnt", change}, {"R_CntPrev", PlayerMgr::Instance()->GetResourceDivision(slot)}},
        Format("UpsertResource{0}", slot)});
}

void NetworkMgr::ResetResource() { Send({"ResetResource.php", {}, "ResetResource"}); }

void NetworkMgr::ResetHero() { Send({"ResetHero.php", {}, "ResetHero"}); }

void NetworkMgr::UpdateHero(int hero, int source) {
  const PlayerMgr& player = *PlayerMgr::Instance();
  Send({"UpdateHero.php",
        {{"H_IDX", hero},
         {"H_Lv", player.GetHeroLv(hero)},
         {"H_Grade", player.GetHeroGrade(hero)},
         {"H_Awaken", player.GetHeroAwaken(hero)},
         {"H_Log", source}},
        Format("UpdateHero{0}", hero)});
}

void NetworkMgr::UpdateArtifact(int id, int logCode) {
  const PlayerMgr& player = *PlayerMgr::Instance();
  Send({"UpdateArtifact.php",
        {{"A_IDX", id},
         {"A_Type", player.GetArtifactType(id)},
         {"A_Enchant", player.GetArtifactEnchant(id)},
         {"A_Awaken", player.GetArtifactAwaken(id)},
         {"A_Equip", player.GetArtifactEquip(id)},
         {"A_Log", logCode}},
        Format("UpdateArtifact{0}", id)});
}

void NetworkMgr::UpdateFairyAlbum() {
  const PlayerMgr& player = *PlayerMgr::Instance();
  Json album = Json::Array();
  for (int position = 0; position < player.GetFairyAlbumCount(); ++position)
    album.Add(player.GetFairyAlbumIDX(position));
  Send({"UpdateFairy.php", {{"FairyAlbums", album}}, "UpdateFairyAlbum"});
}

}  // namespace tenfold
