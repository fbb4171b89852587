/*
 * Throws std::out_of_range with the position and the row count, which keeps fmt out of the
 * template's header.
 */
#include "core/sheets/Table.h"

#include <fmt/format.h>

#include <stdexcept>

namespace tenfold {

void ThrowNoSuchRow(int row, int count) {
  throw std::out_of_range(fmt::format("no row {} in a sheet of {} rows", row, count));
}

}  // namespace tenfold
