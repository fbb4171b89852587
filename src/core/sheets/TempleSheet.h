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

  void LoadTemple(std::string_view _CSV);

  int GetTempleResource(int _T_IDX) const { return _TempleTable[_T_IDX]._R_IDX; }
  int GetTempleVoice(int _T_IDX) const { return _TempleTable[_T_IDX]._Voice; }

  /// By the grade before the donation, 0 to 4.
  int GetTempleStep(int _T_IDX, int _Num) const { return _TempleTable[_T_IDX]._Step.at(_Num); }
  int GetTempleDonation(int _T_IDX, int _Num) const { return _TempleTable[_T_IDX]._Donation.at(_Num); }
  int GetTempleCondition(int _T_IDX, int _Num) const { return _TempleTable[_T_IDX]._Condition.at(_Num); }

  /// By the grade reached, 1 to 5.
  int GetTempleDamage(int _T_IDX, int _Num) const { return _TempleTable[_T_IDX]._Damage.at(_Num - 1); }
  int GetTempleEffect(int _T_IDX, int _Num) const { return _TempleTable[_T_IDX]._Effect.at(_Num - 1); }

 private:
  Table<Temple> _TempleTable;
};

}  // namespace tenfold
