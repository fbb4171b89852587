#pragma once

#include <array>
#include <string_view>

#include "core/sheets/Table.h"

namespace tenfold {

/// "Temple": one row per god, with the terms of a donation and the god's battle skill at each grade.
class TempleSheet {
 public:
  struct Temple {
    using PerGrade = std::array<int, 5>;
    int _IDX;
    int _R_IDX;           // the token item whose balance decides the grade
    PerGrade _Step;       // medals paid for a donation
    PerGrade _Donation;   // tokens gained by it
    PerGrade _Condition;  // awakened heroes needed for it
    PerGrade _Damage, _Effect;
    int _Voice;
  };

  void LoadTemple(std::string_view csv);

  int GetTempleResource(int god) const { return _TempleTable[god]._R_IDX; }
  int GetTempleVoice(int god) const { return _TempleTable[god]._Voice; }

  /// By the grade before the donation, 0 to 4.
  int GetTempleStep(int god, int grade) const { return _TempleTable[god]._Step.at(grade); }
  int GetTempleDonation(int god, int grade) const { return _TempleTable[god]._Donation.at(grade); }
  int GetTempleCondition(int god, int grade) const { return _TempleTable[god]._Condition.at(grade); }

  /// By the grade reached, 1 to 5.
  int GetTempleDamage(int god, int grade) const { return _TempleTable[god]._Damage.at(grade - 1); }
  int GetTempleEffect(int god, int grade) const { return _TempleTable[god]._Effect.at(grade - 1); }

 private:
  Table<Temple> _TempleTable;
};

}  // namespace tenfold
