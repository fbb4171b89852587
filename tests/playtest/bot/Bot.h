#pragma once

#include <string_view>

#include "core/sheets/CSVMgr.h"
#include "player/state/PlayerMgr.h"
#include "playtest/Session.h"
#include "playtest/bot/Diary.h"

namespace tenfold::bot {

/// A plain, sensible player. It reads the player's state to decide, but acts by taps alone and at a person's pace.
/// Between fights it goes through its habits (Habits.h), each of which starts on the bare stage.
class Bot {
 public:
  explicit Bot(Session& session);

  /// Logs in and plays until that minute of real time. Throws at a dead end.
  void PlayUntil(double minute);

  // ---- For habits ----
  // When a tutorial or another fight takes over the screen, these end the habit; it is taken up again later.

  void Tap(std::string_view path);
  /// Taps the control and agrees to the question that it asks.
  void TapAndConfirm(std::string_view path);
  /// Scrolls a screen's list on to that entry, and taps the control in it or else the entry itself.
  void TapEntry(std::string_view list, int entry, std::string_view control = {});
  /// Closes every box and presentation that lies over the control.
  void WaitFor(std::string_view path);
  void Wait(double seconds);

  double Minute() const;

  Diary diary;

 private:
  struct Interrupted {};

  void Act();
  bool DismissBox();
  void KeepAHabit();

  Session& session_;
  double start_;
  std::vector<double> dueMinutes_;  // by habit
};

inline const PlayerMgr& Player() { return *PlayerMgr::Instance(); }
inline const CSVMgr& Sheet() { return *CSVMgr::Instance(); }

}  // namespace tenfold::bot
