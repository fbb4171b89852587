/*
 * Tests that a scrolling list shows many entries with few row objects. Filled builds a page around
 * one list, and FlingTo drags it as a finger would until an entry has a row. Each row notes its
 * number in bound when it is told to draw itself, so a test can compare the entries drawn with the
 * rows that exist. Expected places are measured from the middle of the list.
 */
#include "core/widgets/DynamicScroll.h"

#include <set>

#include "host/runtime/markup/Binder.h"
#include "host/ui/Widget.h"
#include "support/TestHost.h"

namespace tenfold {
namespace {

// Shared by all rows and emptied by Filled, so it holds the entries drawn since the current list
// was filled.
std::set<int> bound;

struct NumberRow final : DynamicScrollItem {
  void SetScreen() override { bound.insert(_Num); }
};

const LayoutClass<NumberRow> kNumberRow("NumberRow");

class DynamicScrollTest : public TestHost {
 protected:
  DynamicScroll& Filled(const std::string& piece, const std::string& attributes, int count) {
    Load(fmt::format(
        R"(<object name="Page" hidden="true"><{0} field="" {1}><area class="NumberRow" size="40"/></{0}></object>)",
        piece, attributes));
    // Cleared after loading and before the list is filled, so only draws caused by the count are
    // noted. The page is still hidden when it gets its entries and is shown afterwards.
    bound.clear();
    DynamicScroll& list = Named("Scroll").Get<DynamicScroll>();
    list.ShowFromStart(count);
    Named("Page").SetShown(true);
    return list;
  }

  /// Flings until the entry has a row, and then on to the very end.
  glm::vec2 FlingTo(DynamicScroll& list, int entry, glm::vec2 way) {
    // The cap ends the loop for a list that never reaches the entry, so the test fails instead of
    // hanging.
    for (int flings = 0; flings < 2000 && !list.GetItem(entry); ++flings) {
      Drag(-way, way, 5);
      Wait(0.2f);
    }
    // Having a row does not mean resting at the end, so three more flings press against it and the
    // wait lets the list settle.
    for (int flings = 0; flings < 3; ++flings) Drag(-way, way, 5);
    Wait(3);
    return Ref(list.GetItem(entry))->Owner().WorldPosition();
  }
};

TEST_F(DynamicScrollTest, TenThousandEntriesScrollEndToEndOnAFixedPool) {
  DynamicScroll& list = Filled("list", R"(height="400" cellHeight="80")", 10'000);
  const int pool = list._ItemPool.Count();
  // The view is 400 high, so its lower edge lies at -200, and the last cell of 80 has its middle
  // at -160. The first entry mirrors this at 160.
  EXPECT_NEAR(FlingTo(list, 9'999, {0, 150}).y, -160, 0.5);
  // Every entry was drawn on the way down; the set counts one drawn twice only once.
  EXPECT_EQ(bound.size(), 10'000u);
  EXPECT_NEAR(FlingTo(list, 0, {0, -150}).y, 160, 0.5);
  EXPECT_EQ(list._ItemPool.Count(), pool);
  EXPECT_EQ(list.Owner().Child(0).ChildCount(), pool);
}

TEST_F(DynamicScrollTest, ASidewaysListEndsOnAPartlyFilledLine) {
  DynamicScroll& list = Filled("strip", R"(width="400" height="300" rows="3" cellWidth="100")", 100);
  // In three rows, 100 entries fill 33 columns and leave entry 99 alone at the top of the last.
  // That column's middle is at 200 - 50 = 150, and the top row's at 150 - 50 = 100.
  EXPECT_LT(glm::distance(FlingTo(list, 99, {-150, 0}), {150, 100}), 0.5);
  // The place after the last entry has a row object too, but it must be hidden and must not have
  // been drawn.
  EXPECT_FALSE(list.GetItem(100)->Owner().IsShown());
  EXPECT_EQ(*bound.rbegin(), 99);
  EXPECT_LT(glm::distance(FlingTo(list, 0, {150, 0}), {-150, 100}), 0.5);
}

TEST_F(DynamicScrollTest, TheSpringGlidesByWholeCellsOnEitherAxis) {
  const struct {
    const char *piece, *attributes;
    glm::vec2 oneCellOn;
  } cases[] = {{"list", R"(height="160" cellHeight="80")", {0, 80}},
               {"strip", R"(width="200" height="100" rows="1" cellWidth="100")", {-100, 0}}};
  for (const auto& [piece, attributes, oneCellOn] : cases) {
    DynamicScroll& list = Filled(piece, attributes, 50);
    // Follows entry 1, because two cells are in view and this one stays visible after a move by
    // one cell.
    const auto place = [&] { return glm::vec2(Ref(list.GetItem(1))->Owner().WorldPosition()); };
    Wait(1);
    const glm::vec2 start = place();
    // Two steps on and one back leave a single cell: 80 up for the list, 100 to the left for the
    // strip.
    list.SpringNext();
    list.SpringNext();
    list.SpringPrev();
    list.SpringMove();
    Wait(3);
    EXPECT_LT(glm::distance(place() - start, oneCellOn), 0.5) << piece;
    // Both cases use the same names, so the old page must go before the next is looked up.
    Named("Page").Destroy();
  }
}

TEST_F(DynamicScrollTest, ALoopingListWrapsAndAnEmptyOneStaysEmpty) {
  DynamicScroll& list = Filled("list", R"(height="160" cellHeight="80")", 20);
  list.SetLoop(true);
  Wait(1);
  EXPECT_NE(list.GetItem(19), nullptr) << "it lies before the first entry";

  // Dropping to no entries must hide the rows drawn before, and a new count alone is not expected
  // to bring them back.
  list.ShowFromStart(0);
  list.SetCnt(5);
  Wait(1);
  EXPECT_FALSE(list._ItemPool[0]->Owner().IsShown());
}

}  // namespace
}  // namespace tenfold
