#pragma once

#include <string>
#include <string_view>

#include "core/sheets/Table.h"
#include "core/sheets/TextLookup.h"

namespace tenfold {

/// "Channel": the names of the channels. They count from 1, so row 0 is never shown.
class ChannelSheet {
 public:
  struct ChannelTable {
    int _IDX, _Name, _Icon;
  };

  void LoadChannel(std::string_view _CSV);

  bool HasChannel(int channel) const { return channel < _ChannelTable.Count(); }
  std::string GetChannelName(int _Num) const { return TextOf(_ChannelTable[_Num]._Name); }
  int GetChannelIcon(int _Num) const { return _ChannelTable[_Num]._Icon; }

 private:
  Table<ChannelTable> _ChannelTable;
};

}  // namespace tenfold
