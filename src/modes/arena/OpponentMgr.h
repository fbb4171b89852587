#pragma once

#include <string>

#include "core/base/SingleTon.h"

namespace tenfold {

// The roster of arena opponents.
class OpponentMgr : public SingleTon<OpponentMgr> {
 public:
  void Clear() {}
  void Add(int /*player*/, const std::string& /*name*/, int /*level*/) {}
  void SetPlayerScore(int /*player*/, int /*score*/) {}
  void SetPlayerRank(int /*player*/, int /*rank*/) {}
  void SetFairyAlbum(int /*player*/, int /*fairy*/) {}
  void SetHero(int /*player*/, int /*slot*/, int /*hero*/, int /*grade*/, int /*awaken*/) {}
  void AddEquip(int /*player*/, int /*type*/, int /*enchant*/, int /*awaken*/) {}
  void SetPartyBuff(int /*player*/) {}
};

}  // namespace tenfold
