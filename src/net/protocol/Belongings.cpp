/*
 * Reports the player's resources, heroes, artifacts and fairies to the server. The update methods
 * send current values under a key that names the request and, where there are several items, the
 * item's index, so changes to different items do not replace each other in the queue. No request
 * here names a handler for its reply.
 */
#include "host/platform/Format.h"
#include "net/protocol/Request.h"
#include "player/state/PlayerMgr.h"

namespace tenfold {

using namespace protocol;

// A change that is replaced in the queue lives on in the newer request's old balance.
void NetworkMgr::UpdateResource(int _Num, double _Value) {
  Send({"UpsertResource.php",
        {{"R_IDX", _Num}, {"R_Cnt", _Value}, {"R_CntPrev", PlayerMgr::Instance()->GetResourceDivision(_Num)}},
        Format("UpsertResource{0}", _Num)});
}

void NetworkMgr::ResetResource() { Send({"ResetResource.php", {}, "ResetResource"}); }

void NetworkMgr::ResetHero() { Send({"ResetHero.php", {}, "ResetHero"}); }

// Level, grade and awakening are sent in full each time, so a queued request that gives way to a
// newer one for the same hero loses only its _Log.
void NetworkMgr::UpdateHero(int _HeroNum, int _Log) {
  const PlayerMgr& player = *PlayerMgr::Instance();
  Send({"UpdateHero.php",
        {{"H_IDX", _HeroNum},
         {"H_Lv", player.GetHeroLv(_HeroNum)},
         {"H_Grade", player.GetHeroGrade(_HeroNum)},
         {"H_Awaken", player.GetHeroAwaken(_HeroNum)},
         {"H_Log", _Log}},
        Format("UpdateHero{0}", _HeroNum)});
}

void NetworkMgr::UpdateArtifact(int _A_IDX, int _A_Log) {
  const PlayerMgr& player = *PlayerMgr::Instance();
  Send({"UpdateArtifact.php",
        {{"A_IDX", _A_IDX},
         {"A_Type", player.GetArtifactType(_A_IDX)},
         {"A_Enchant", player.GetArtifactEnchant(_A_IDX)},
         {"A_Awaken", player.GetArtifactAwaken(_A_IDX)},
         {"A_Equip", player.GetArtifactEquip(_A_IDX)},
         {"A_Log", _A_Log}},
        Format("UpdateArtifact{0}", _A_IDX)});
}

void NetworkMgr::UpdateFairyAlbum() {
  const PlayerMgr& player = *PlayerMgr::Instance();
  // The whole album goes out in order of position, so a single key is enough for it.
  Json album = Json::Array();
  for (int position = 0; position < player.GetFairyAlbumCount(); ++position)
    album.Add(player.GetFairyAlbumIDX(position));
  Send({"UpdateFairy.php", {{"FairyAlbums", album}}, "UpdateFairyAlbum"});
}

}  // namespace tenfold
