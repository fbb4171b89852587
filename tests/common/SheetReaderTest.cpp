/*
 * Checks how cells become typed values, and that a bad or missing cell is reported by sheet, row,
 * line and column.
 */
#include <gmock/gmock.h>

#include "common/SheetReader.h"

namespace tenfold {
namespace {

using testing::ElementsAre;
using testing::StrEq;
using testing::ThrowsMessage;

TEST(SheetReader, ReadsTypedCellsBelowTheHeader) {
  // A lone CR ends a line too, so "a" and "b" are the two header lines and two rows follow.
  const SheetReader sheet("Hero", "a\rb\r\n +7 ,1.5,2E+20,TRUE,x y,-1,4,ignored\n8\n", 2);
  ASSERT_EQ(sheet.RowCount(), 2);
  int id = 0, slots[2] = {};
  float range = 0;
  double price = 0;
  bool boss = false;
  std::string name;
  // Read goes from left to right and an array takes one cell for each element, so slots gets -1
  // and 4, and the eighth cell is left unread.
  sheet[0].Read(id, range, price, boss, name, slots);
  EXPECT_EQ(std::tie(id, range, price, boss, name), std::make_tuple(7, 1.5f, 2e20, true, "x y"));
  EXPECT_THAT(slots, ElementsAre(-1, 4));
}

TEST(SheetReader, NamesTheBadCell) {
  // Row 0 stops before Range, and 2147483648 is one more than an int holds.
  const SheetReader sheet("Hero", "Id,Attack,Range\n0,1.5\n2147483648,nan,\n");
  EXPECT_THAT([&] { sheet[0].Int(1); },
              ThrowsMessage<SheetError>(
                  StrEq("sheet Hero, row 0 (line 2), column 1 (Attack): \"1.5\" is not a 32-bit whole number")));
  EXPECT_THAT([&] { sheet[0].Int(2); },
              ThrowsMessage<SheetError>(StrEq("sheet Hero, row 0 (line 2), column 2 (Range): the cell is missing")));
  EXPECT_THROW(sheet[0].Bool(0), SheetError);
  EXPECT_THROW(sheet[1].Int(0), SheetError);
  EXPECT_THROW(sheet[1].Double(1), SheetError);
  EXPECT_THROW(sheet[1].Float(2), SheetError);
}

}  // namespace
}  // namespace tenfold
