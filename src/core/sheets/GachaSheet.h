#pragma once

#include <array>
#include <string_view>

#include "core/sheets/Table.h"
#include "core/types/Items.h"

namespace tenfold {

/// "Gacha": the published odds of each package. The draw itself is the server's.
class GachaSheet {
 public:
  static constexpr int kGachaPackages = 5;

  struct Gacha {
    int _IDX, _Package;
    GachaRewardType _RewardType;
    int _RewardID;
    int _RewardPercent;  // a weight within the package
  };

  void LoadGacha(std::string_view _CSV);

  int GetGachaCnt(int _Package) const { return _GachaTable.at(_Package).Count(); }
  const Gacha& GetGacha(int _Package, int _Num) const { return _GachaTable.at(_Package)[_Num]; }
  /// The sum of a package's weights, and a row's share of that sum in per cent.
  float GetGachaPercentAll(int _Package) const;
  float GetGachaPercent(int _Package, int _Num, float _All) const;

 private:
  std::array<Table<Gacha>, kGachaPackages> _GachaTable;
};

}  // namespace tenfold
