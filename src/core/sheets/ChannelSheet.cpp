/*
 * Fills the channel table from its sheet; the order of the arguments is that of the columns.
 */
#include "core/sheets/ChannelSheet.h"

#include "core/sheets/ReadTable.h"

namespace tenfold {

void ChannelSheet::LoadChannel(std::string_view _CSV) {
  _ChannelTable = ReadTable<ChannelTable>(
      "Channel", _CSV, [](const SheetRow& row, ChannelTable& r) { row.Read(r._IDX, r._Name, r._Icon); });
}

}  // namespace tenfold
