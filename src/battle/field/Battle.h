#pragma once

#include <glm/glm.hpp>
#include <string>

#include "battle/field/BattleTypes.h"
#include "core/base/SingleTon.h"

namespace tenfold {

/// What every battle mode shares; Battle::Instance() is the scene's mode, whichever it is.
///
/// A mode is a script of phases. Each phase starts one activity (the intro, a walk, a fight), the fighters play it out
/// by themselves, and when every living hero has come to rest the next phase is called for. Enemies are never counted:
/// a fight is won when the heroes find nobody left to fight.
class Battle : public SingleTon<Battle> {
 public:
  enum class GameState { Idle, Ready, Walk, Battle, Return };  // nothing enters Return
  enum Pending { kGold, kExperience };
  using Cell = glm::ivec2;  // x runs along world X, y along world Z

  static constexpr float kFadeSeconds = 0.3f;

  /// Puts the party, at full health, into that cell.
  virtual void SetHero(int x, int z);
  /// An override calls this one first, and then acts on the new `_Phase`.
  virtual void CheckPhase() { ++_Phase; }
  /// Ends the scene according to `_Result`.
  virtual void NextStage() = 0;
  /// The surrender button. A mode that cannot be given up leaves this alone.
  virtual void GiveUp() {}

  void SetState(GameState state) { _GameState = state; }
  GameState GetState() const { return _GameState; }

  void ReadyStart();
  /// Walks the party to `_NextPosition`.
  void WalkStart();
  /// Sends every hero back to its place in the rows, without waiting for them.
  void MovePrevPos();
  void BattleStart();
  void MoveStageScene();

  // Kill rewards wait here until the scene is left. `i` is a Pending.
  void SetData(int i, double amount) { _Data[i] += amount; }
  double GetData(int i) const { return _Data[i]; }
  void ApplyData();
  void ResetData() { _Data = {}; }
  virtual bool PaysForKills() const { return false; }

  void SetFightVoice(bool on);
  bool GetFightVoice() const { return _FightVoice; }
  void CheckCheerupVoice();

  void OnFixedStep() override;

  List<List<int>> _ZoneNum;
  List<List<glm::vec3>> _ZonePosition;
  List<glm::vec3> _ZoneRotation;  // by way
  Cell _StartPostion{-1};         // where the party stood before its last move
  Cell _PrevPostion{-1};          // the cell it is leaving
  Cell _NextPosition{-1};         // the cell it stands in or walks to
  int _Way = 0;
  int _Phase = 0;
  BattleResult _Result = BattleResult::Unknown;
  BattleType battleType = BattleType::Brawl;
  bool _OnNewBeeIcon = false;  // A party hero has the newcomer's boost; only the endless stage shows it.

 protected:
  /// The characters that an "Ep_Zone" row lists, each as often as its count.
  static List<int> ZoneEnemies(int contentType, int episode, int zone);

  /// Makes the scenery from the template of that type and number.
  void SetStage(const std::string& type, int number);
  /// Three by three zones around the origin, and the four ways between them.
  void SetSquareGrid(float spacing);
  /// On the square grid: saves the party's cell and walks to a random neighbour, but never straight back.
  void MoveNext();

  glm::vec3 ZoneCentre() const { return _ZonePosition[_NextPosition.x][_NextPosition.y]; }
  int ZoneNumber() const { return _ZoneNum[_NextPosition.x][_NextPosition.y]; }
  static Cell SavedCell();
  void SaveCell() const;

  /// Sets the play speed, opens the bottom bar, fades in and then starts the script.
  void RaiseCurtain();
  void BattleStartAfter(float seconds);
  /// Sets the result, unless there is one already, and calls NextStage after that many scaled seconds.
  void Finish(BattleResult result, float seconds = 2);
  void FadeToStage(float seconds = kFadeSeconds);

 private:
  void SetBattleType();
  // Each goes on to the next phase once every hero has finished getting ready, walking or fighting.
  void ReadyCheck();
  void WalkCheck();
  void BattleCheck();
  void SetNextPosition();
  void CheckNextPosition();

  Array<double, 2> _Data{};
  bool _FightVoice = false;
  bool _CheerupVoice = false;
  GameState _GameState = GameState::Idle;
};

}  // namespace tenfold
