#pragma once

#include <string>

#include "core/base/NormalPopup.h"

namespace tenfold {

class Label;
class ScrollView;
class Sprite;

enum class ChallengeType { Daily, Boss, Tower, Arena, Explore, Event };

/// The menu of side modes, hosted in the bottom bar's panel. Rebirths open the first four, one after another.
class ChallengeMgr final : public NormalPopup<ChallengeMgr> {
 public:
  /// One entry of the menu.
  struct ScrollChallenge final : Component {
    void Bind(Binder& layout) override;

    Ref<Label> title;
    Ref<Label> enteranceCount;  // the entries left, or what the mode needs
  };

  void Bind(Binder& layout) override;

  void Show();
  void SetScreen();
  void Close();
  Object& ChallengeItem(ChallengeType challengeType) const { return scrollChallenges[challengeType]->Owner(); }

  static bool IsUnlocked(ChallengeType type);

  void Click_Dungeon();
  void Click_Raid();
  void Click_Tower();
  void Click_Arena();
  void Click_Explore();

 private:
  static constexpr int kEntryCount = 6;
  static constexpr Array<int, kEntryCount> LimitValue{{2, 3, 4, 5, 0, 0}};  // rebirths needed

  /// How a tap on an entry begins. False, after telling the player why, if the mode is still locked.
  static bool Admits(ChallengeType type);
  static std::string EntriesText(ChallengeType type);
  Routine UpdateContents();
  void ShowEntry(ChallengeType type);
  void Click_Event();
  void Click_Help();

  Ref<ScrollView> _Scroll;
  Array<Ref<ScrollChallenge>, kEntryCount> scrollChallenges;
};

}  // namespace tenfold
