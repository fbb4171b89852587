#pragma once

#include <glm/glm.hpp>
#include <map>
#include <string>

#include "battle/field/BattleTypes.h"
#include "core/base/SingleTon.h"

namespace tenfold {

class EnemyMgr;
class Fighter;
class HeroMgr;
class Unit;

/// The register of a battlefield: its slots, who is alive, whom to aim at, where to stand, and who is casting.
class UnitMgr final : public SingleTon<UnitMgr> {
 public:
  void Bind(Binder& layout) override;

  int GetHeroMgrCnt() const { return _HeroMgr.Count(); }
  int GetEnemyMgrCnt() const { return _EnemyMgr.Count(); }
  Ref<HeroMgr> GetHeroMgr(int i) const { return _HeroMgr[i]; }
  Ref<EnemyMgr> GetEnemyMgr(int i) const { return _EnemyMgr[i]; }

  int GetHeroListCnt() const { return _HeroList.Count(); }
  int GetEnemyListCnt() const { return _EnemyList.Count(); }
  Ref<HeroMgr> GetHeroList(int i) const { return _HeroList[i]; }
  Ref<EnemyMgr> GetEnemyList(int i) const { return _EnemyList[i]; }
  // Copies of the living lists, safe to walk while fighters die or search.
  List<Ref<Fighter>> Heroes() const;
  List<Ref<Fighter>> Enemies() const;

  void AddHeroList(HeroMgr* hero);
  void AddEnemyList(EnemyMgr* enemy);
  void RemoveHeroList(HeroMgr* hero);
  void RemoveEnemyList(EnemyMgr* enemy);

  /// Works out again the stats of that row's hero, who has grown, if it is fighting. It is not healed.
  void SetStatus(int heroRow);

  // The orders of a search: provokers first, then the nearer to the one who seeks.
  struct HeroListCompare {
    bool operator()(const Ref<HeroMgr>& a, const Ref<HeroMgr>& b) const;
    const EnemyMgr* _Enemy;
  };
  struct EnemyListCompare {
    bool operator()(const Ref<EnemyMgr>& a, const Ref<EnemyMgr>& b) const;
    const HeroMgr* _Hero;
  };

  Ref<HeroMgr> FindHero(int partySlot) const;
  // Provokers first, then the nearest; absent if nobody lives. A search leaves the living list in that order.
  Ref<HeroMgr> FindHero(const EnemyMgr* seeker);
  Ref<EnemyMgr> FindEnemy(const HeroMgr* seeker);

  /// The middle of the living heroes.
  glm::vec3 GetCameraPosition(glm::vec3 fallback) const;
  /// The widest gap between two of them.
  float GetCameraDistance() const;
  StageDirection GetStageDirection() const { return direction; }

  // Places are offsets from a zone's centre. A Set lays them out, and the matching Get hands them out.
  void SetHeroCenterPosition();
  glm::vec3 GetHeroRandomPosition();
  /// (x, z) points to where the party came from; (0, 0) picks a side at random.
  void SetHeroBackPosition(int x, int z);
  glm::vec3 GetHeroPosition(const std::string& name) const { return _FixHeroPosition.at(name); }
  /// A ring of eight: type 0 is the wide one.
  void SetEnemyPosition(int type);
  glm::vec3 GetEnemyRandomPosition();
  /// Rows that face the party's.
  void SetEnemyFrontPosition();
  glm::vec3 GetEnemyPosition();

  void SetActiveSkill(Ref<Unit> caster) { _ActiveSkill = std::move(caster); }
  Ref<Unit> GetActiveSkill() const { return _ActiveSkill; }
  void SetTempleSkill(bool on) { _TempleSkillOn = on; }
  bool GetTempleSkill() const { return _TempleSkillOn; }

  List<Ref<HeroMgr>> _HeroList;
  List<Ref<EnemyMgr>> _EnemyList;
  Ref<Unit> _ActiveSkill;  // While somebody holds it, only the hits of active skills count.
  bool _TempleSkillOn = false;

 private:
  List<Ref<HeroMgr>> _HeroMgr;
  List<Ref<EnemyMgr>> _EnemyMgr;
  List<glm::vec3> _HeroPosition;
  List<glm::vec3> _EnemyPosition;
  std::map<std::string, glm::vec3> _FixHeroPosition;
  StageDirection direction = StageDirection::None;
};

}  // namespace tenfold
