#pragma once

#include <map>
#include <string>
#include <variant>
#include <vector>

namespace tenfold {

class PlayerMgr;

// Everything about a player that the server keeps, by name: "Stage", "Hero[3]". One taken when the queue has
// drained must agree with one taken in the frame in which a fresh login ends (`_CheckTime` turns true), provided that
// no day ended in between. Whatever differs was lost or garbled on its way to the server or back.
class PlayerSnapshot {
 public:
  explicit PlayerSnapshot(const PlayerMgr& player);

  // A line for each name that differs or that only one of the two has, as in "Stage: 12, then 11".
  std::vector<std::string> Mismatches(const PlayerSnapshot& later) const;
  // A line for each name and its value.
  std::string Describe() const;

 private:
  // The text of a value as it would be sent, or else a balance, which the server has to work out.
  using Value = std::variant<std::string, double>;

  static std::string TextOfValue(const Value& value);

  template <class T>
  void Note(const std::string& name, const T& value);
  template <class Values>
  void NoteEach(const std::string& name, const Values& values);
  void NoteSeason(const std::string& name, int rank, int score, int players);

  void NoteAccount(const PlayerMgr& player);
  void NoteStandings(const PlayerMgr& player);
  void NoteCollections(const PlayerMgr& player);
  void NoteGoals(const PlayerMgr& player);
  void NoteStore(const PlayerMgr& player);

  std::map<std::string, Value> values_;
};

}  // namespace tenfold
