/*
 * Checks what artifacts and bag items go through: enchanting, awakening, composing, equipping,
 * decomposing and selling. Each test writes the account's artifacts and balances on the server,
 * enters the battle, then works the workshop, the equipment cells or the bag by taps. Outcomes are
 * read from Player() and from the screen. Chances would make upgrades random, so the tests that
 * need a known outcome load small sheets of their own, after Enter and before the workshop is
 * used. A recurring concern is that a selection remembered by a window must not survive the
 * artifact it pointed to.
 */
#include "battle/BattleFixture.h"
#include "core/sheets/CSVMgr.h"
#include "heroes/artifacts/EquipMgr.h"
#include "heroes/inventory/InventoryMgr.h"
#include "heroes/inventory/SellMgr.h"
#include "host/platform/Format.h"
#include "host/runtime/Object.h"
#include "host/ui/Label.h"
#include "player/system/SystemMgr.h"

namespace tenfold {
namespace {

// The bread knives, which raise every hero's attack: a type's number is also its grade.
constexpr int kCommonKnife = 0;
constexpr int kFineKnife = 1;
// The highest enchantment of a fine knife without stars. Each star adds 5, so that one with 3
// stars is full at 20 + 5 x 3 = 35.
constexpr int kFineMaximum = 20;

class Artifacts : public BattleFixture {
 protected:
  // The tab may be any path below the workshop's window: "List/0" opens it on the tab used last
  // and chooses the first artifact.
  void OpenWorkshop(std::string_view tab) {
    Tap("BottomUIMgr/Hub");
    Tap("ContentsMgr/Workshop");
    Tap(Format("ArtifactMgr/{0}", tab));
  }

  // Five fully enchanted knives of one grade are just enough for the five slots, and the single
  // scroll shows whether an upgrade spent it.
  void EnterWithFiveFineKnives() {
    Enter([](server::AccountStore& store, int account) {
      for (int i = 0; i < 5; ++i) store.AddArtifact(account, kFineKnife, false, kFineMaximum);
      store.SetBalance(account, PaymentType::Scroll, 1);
    });
  }

  // The first artifact tapped becomes the target in slot 0, the other four its materials.
  void FillSlots() {
    for (int row = 0; row < 5; ++row) Tap(Format("ArtifactMgr/List/{0}", row));
  }

  // Replaces both chance sheets, in thousandths, so that 300 stands for 30%. The awakening row
  // covers a target of grade 1 without stars; the composition sheet gives the common grade no
  // chance at all.
  void SetFineChances(int perMille) {
    CSVMgr::Instance()->LoadAwaken_Porbability(Format("_IDX,_Grade,_Awaken,_Chance\n0,1,0,{0}\n", perMille));
    CSVMgr::Instance()->LoadGrade_Porbability(Format("_IDX,_Chance\n0,0\n1,{0}\n", perMille));
  }

  // Looks through the pooled cells, whose names are the numbers of the entries they show. A chosen
  // entry that is scrolled out of the pool has no cell, and the result is then empty.
  static std::vector<std::string> FramedRows() {
    std::vector<std::string> framed;
    for (const Ref<DynamicScrollItem>& row : InventoryMgr::Instance()->_DynamicScroll[0]->_ItemPool) {
      if (row->Owner().FindNamed("Frame")->IsVisible()) framed.push_back(row->Owner().name);
    }
    return framed;
  }
};

TEST_F(Artifacts, EachListSpacesTheStarsItsOwnWay) {
  Enter([](server::AccountStore& store, int account) {
    for (const int awaken : {4, 3, 2}) store.AddArtifact(account, kCommonKnife, false, 0, awaken);
  });
  // A star's width for its height, by the artifact's stars: the workshop closes them up from four, the bag's list
  // spreads them out from four.
  const auto perStar = [](const std::string& row, int stars) {
    // The strip is as wide as all its stars together, so its width is taken per height and per
    // star: four stars at 0.8 make a strip 3.2 times as wide as it is high.
    const Widget& strip = *screen::Find(row + "/Stars");
    return strip.size.x / strip.size.y / static_cast<float>(stars);
  };
  OpenWorkshop("EnchantTab");
  // The open tab has a black caption, the other one a light brown.
  const auto caption = [](const char* tab) { return dynamic_cast<Label*>(screen::Find(tab))->color; };
  EXPECT_EQ(caption("ArtifactMgr/EnchantTab/Caption"), kBlack);
  EXPECT_EQ(caption("ArtifactMgr/AwakenTab/Caption"), Color(0.85f, 0.75f, 0.53f, 1));
  EXPECT_FLOAT_EQ(perStar("ArtifactMgr/List/0", 4), 0.8f);
  EXPECT_FLOAT_EQ(perStar("ArtifactMgr/List/1", 3), 1);
  EXPECT_FLOAT_EQ(perStar("ArtifactMgr/List/2", 2), 1);
  Back();

  Tap("TopBar/Bag");
  Tap("InventoryMgr/Artifacts");
  EXPECT_FLOAT_EQ(perStar("InventoryMgr/List/0", 4), 1);
  EXPECT_FLOAT_EQ(perStar("InventoryMgr/List/1", 3), 0.8f);
  EXPECT_FLOAT_EQ(perStar("InventoryMgr/List/2", 2), 0.8f);
}

TEST_F(Artifacts, EnchantingCostsMoreEachLevelAndStopsAtTheMaximum) {
  Enter([](server::AccountStore& store, int account) {
    // The common knife starts at 8 of 10. The step to 9 costs 10 stones and the step to 10 costs
    // 11; the third tap meets the maximum and is free, so 79 remain.
    store.AddArtifact(account, kCommonKnife, true, 8);
    store.SetBalance(account, PaymentType::RebirthStone, 100);
  });
  // Opened and closed just to make the compose tab the one used last.
  OpenWorkshop("ComposeTab");
  Back();
  Tap("BottomUIMgr/Artifacts");
  Tap("EquipMgr/0/Enchant");  // The workshop keeps the tab used last; the artifact waits there to be enchanted.
  EXPECT_FALSE(screen::Shows("ArtifactMgr/Enchant"));
  Tap("ArtifactMgr/EnchantTab");
  for (int tap = 0; tap < 3; ++tap) Tap("ArtifactMgr/Enchant");

  EXPECT_TRUE(screen::Reads("+10 (MAX 10)"));
  EXPECT_EQ(Player().GetResource(PaymentType::RebirthStone), 100 - 10 - 11);
  ExpectNoMismatch();
}

// The same button is tapped before and after an artifact is chosen. The second tap reaches level
// 1, which shows that the first was really refused and not merely missed.
TEST_F(Artifacts, WithNothingChosenTheEnchantButtonNamesNoPriceAndSpendsNothing) {
  Enter([](server::AccountStore& store, int account) {
    store.AddArtifact(account, kCommonKnife, false, 0);
    store.SetBalance(account, PaymentType::RebirthStone, 100);
  });
  OpenWorkshop("EnchantTab");
  const auto price = [] { return dynamic_cast<Label&>(*screen::Find("ArtifactMgr/Enchant/Price")).Text(); };

  EXPECT_EQ(price(), "");
  Tap("ArtifactMgr/Enchant");
  EXPECT_EQ(Player().GetResource(PaymentType::RebirthStone), 100);
  Tap("ArtifactMgr/List/0");
  EXPECT_NE(price(), "");
  Tap("ArtifactMgr/Enchant");
  EXPECT_EQ(Player().GetArtifactEnchant(Player().GetArtifactIDX(0)), 1);
}

TEST_F(Artifacts, SlotsTakeFullyEnchantedSpareArtifactsOfOneGrade) {
  Enter([](server::AccountStore& store, int account) {
    // Eight artifacts are stored but six are listed: five full fine knives in rows 0 to 4 and the
    // full common one in row 5. The equipped knife and the one a level short stay out.
    for (const int stars : {3, 2, 1, 0, 0})
      store.AddArtifact(account, kFineKnife, false, kFineMaximum + 5 * stars, stars);
    store.AddArtifact(account, kCommonKnife, false, 10);
    store.AddArtifact(account, kFineKnife, true, kFineMaximum);
    store.AddArtifact(account, kFineKnife, false, kFineMaximum - 1);
  });
  OpenWorkshop("AwakenTab");
  EXPECT_FALSE(screen::Shows("ArtifactMgr/List/6"));

  Tap("ArtifactMgr/List/0");
  // Row 5 is the common knife, which may not join a fine target.
  Tap("ArtifactMgr/List/5");
  EXPECT_TRUE(screen::Reads("same grade"));
  Tap("OneButtonMgr/OK");
  for (int row = 1; row < 5; ++row) {
    Tap(Format("ArtifactMgr/List/{0}", row));
    // Rows 1 and 2 carry stars, and using these up has to be confirmed; rows 3 and 4 have none and
    // go in at once.
    if (row < 3) Tap("TwoButtonMgr/OK");
  }
  EXPECT_TRUE(screen::Reads("\n60%"));  // 55 for the fourth star, and 2 x 2 + 1 x 1 from the materials

  // One empty slot takes the chance from 60% to 0, whatever the others hold.
  Tap("ArtifactMgr/Slot4");
  EXPECT_TRUE(screen::Reads("\n0%"));
  Tap("ArtifactMgr/List/4");

  Tap("ArtifactMgr/UpgradeWithScroll");
  Tap("TwoButtonMgr/OK");
  EXPECT_EQ(Player().GetArtifactCnt(), 8) << "there is no scroll";
  Back();

  // Taking out the target clears the materials and the list's frames with it, so Upgrade has
  // nothing to ask about.
  Tap("ArtifactMgr/Slot0");
  EXPECT_FALSE(screen::Shows("ArtifactMgr/Slot4/Artifact"));
  EXPECT_FALSE(screen::Shows("ArtifactMgr/List/Frame"));
  Tap("ArtifactMgr/Upgrade");
  EXPECT_FALSE(screen::Shows("TwoButtonMgr/OK"));
}

TEST_F(Artifacts, ATargetWithAllItsStarsCannotBeAwakenedButLendsThemToAComposition) {
  Enter([](server::AccountStore& store, int account) {
    for (const int stars : {5, 0, 0, 0, 0}) {
      store.AddArtifact(account, kFineKnife, false, kFineMaximum + 5 * stars, stars);
    }
  });
  SetFineChances(300);
  OpenWorkshop("AwakenTab");
  FillSlots();
  // The slots are full, yet no confirmation appears, because a target with five stars has none
  // left to gain.
  Tap("ArtifactMgr/Upgrade");
  EXPECT_FALSE(screen::Shows("TwoButtonMgr/OK"));

  // On the compose tab the starred knife would be lost, so choosing it asks first. FillSlots below
  // taps row 0 once more before the remaining rows.
  for (const char* step : {"ComposeTab", "ArtifactMgr/List/0", "TwoButtonMgr/OK"}) Tap(step);
  FillSlots();
  // 30% from the sheet and 5 x 5 for the target's five stars.
  EXPECT_TRUE(screen::Reads("\n55%"));
}

// One upgrade and its expected end: the tab and button to use, the chance for both sheets, then
// the grade, the stars and the news of the one artifact that is left.
struct UpgradeCase {
  const char* name;
  const char* tab;
  const char* button;
  int perMille;
  int grade;
  int awaken;
  const char* news;
};

class Upgrades : public Artifacts, public testing::WithParamInterface<UpgradeCase> {};

TEST_P(Upgrades, MeltFiveArtifactsIntoOneWhoseReusedIdSurvivesALogin) {
  const UpgradeCase& test = GetParam();
  EnterWithFiveFineKnives();
  SetFineChances(test.perMille);
  // Choosing row 0 first gives the workshop a selection whose id the result may take over, which
  // the check after the upgrade relies on.
  OpenWorkshop("List/0");
  Tap(Format("ArtifactMgr/{0}", test.tab));
  FillSlots();
  Tap(Format("ArtifactMgr/{0}", test.button));
  Tap("TwoButtonMgr/OK");
  // The back key is pressed while the effect plays and must not close the window under it.
  Back();
  EXPECT_TRUE(screen::Shows("ArtifactMgr/Window")) << "it stays open during the effect";
  Wait(4);
  EXPECT_TRUE(screen::Reads(test.news));
  Tap("ArtifactResultMgr/OK");
  Tap("ArtifactMgr/EnchantTab");
  EXPECT_TRUE(screen::Reads("Choose an artifact to enchant")) << "the selection does not pass to the id's new owner";

  ExpectNoMismatch();
  ASSERT_EQ(Player().GetArtifactCnt(), 1);
  EXPECT_EQ(Player().GetArtifactGrade(0), test.grade);
  EXPECT_EQ(Player().GetArtifactAwaken(0), test.awaken);
  EXPECT_EQ(Player().GetArtifactEnchant(0), 0);
  // The field is a plain char pointer, so one side is made a std::string to compare the text and
  // not the address. The plain button leaves the scroll, the other spends it.
  EXPECT_EQ(Player().GetResource(PaymentType::Scroll), test.button == std::string("Upgrade") ? 1 : 0);
}

// The outcomes must not depend on luck. With a chance of 0 and no scroll an upgrade fails, while
// the scroll has to lift 95% and 90% to certainty.
INSTANTIATE_TEST_SUITE_P(
    Artifacts, Upgrades,
    testing::Values(UpgradeCase{"Awakened", "AwakenTab", "UpgradeWithScroll", 950, 1, 1, "gained a star"},
                    UpgradeCase{"NotAwakened", "AwakenTab", "Upgrade", 0, 1, 0, "slept through it"},
                    UpgradeCase{"Composed", "ComposeTab", "UpgradeWithScroll", 900, 2, 0, "A new artifact"},
                    UpgradeCase{"NotComposed", "ComposeTab", "Upgrade", 0, 0, 0, "One Common artifact"}),
    [](const auto& info) { return info.param.name; });

TEST_F(Artifacts, AReturnToTheTitleDuringTheEffectLeavesNoWorkshopOpen) {
  EnterWithFiveFineKnives();
  OpenWorkshop("ComposeTab");
  FillSlots();
  Tap("ArtifactMgr/Upgrade");
  Tap("TwoButtonMgr/OK");
  // The restart comes in the middle of the effect. The wait after it is as long as the one in the
  // upgrade tests, so a result still pending would have shown itself.
  SystemMgr::Instance()->Restart();
  Wait(4);
  EXPECT_FALSE(screen::Shows("ArtifactMgr/Window"));
  EXPECT_FALSE(screen::Shows("ArtifactResultMgr/Window"));
}

TEST_F(Artifacts, AnEquippedArtifactStrengthensTheFightingHeroesAndFillsItsCell) {
  Enter([](server::AccountStore& store, int account) {
    store.AddArtifact(account, kFineKnife);
    store.AddArtifact(account, kCommonKnife);
  });
  const double bare = Hero(0).GetNormalAttackDamage();
  Tap("BottomUIMgr/Artifacts");
  Wait(1);
  // A locked cell writes no caption on its button: the layout's stays, or whatever the cell showed before.
  auto* lockedCaption = dynamic_cast<Label*>(screen::Find("EquipMgr/1/Equip/'Equip'"));
  ASSERT_TRUE(lockedCaption);
  // A marker text that no layout contains: if SetScreen wrote to the locked cell, it would be
  // gone.
  lockedCaption->SetText("earlier");
  EquipMgr::Instance()->SetScreen();
  EXPECT_EQ(lockedCaption->Text(), "earlier");
  Tap("EquipMgr/1/Equip");
  EXPECT_TRUE(screen::Reads("Artifacts owned: 2"));
  EXPECT_FALSE(screen::Shows("InventoryMgr/Window")) << "the second cell is locked";
  Tap("EquipMgr/0/Equip");
  Tap("InventoryMgr/Use");
  Tap("TwoButtonMgr/OK");
  EXPECT_GT(Hero(0).GetNormalAttackDamage(), bare);

  // The first cell is taken and the second locked, so the other knife is refused and the count
  // stays at 1.
  Tap("InventoryMgr/List/1");
  Tap("InventoryMgr/Use");
  Tap("TwoButtonMgr/OK");
  EXPECT_TRUE(screen::Reads("No free slot"));
  EXPECT_EQ(Player().GetArtifactEquipCnt(), 1);
  ExpectNoMismatch();

  // A new login has to bring the equipment back from the server; the button then reads 'Unequip'.
  Leave();
  EnterStage();
  Tap("BottomUIMgr/Artifacts");
  Tap("EquipMgr/0/'Unequip'");
  EXPECT_EQ(Player().GetArtifactEquipCnt(), 0);
}

TEST_F(Artifacts, DecomposingPaysThePriceAndHalfTheEnchantments) {
  Enter([](server::AccountStore& store, int account) {
    store.AddArtifact(account, kCommonKnife);
    store.AddArtifact(account, kFineKnife, true, 5);
  });
  // Gives the workshop a selection before the bag decomposes an artifact.
  OpenWorkshop("List/0");
  Back();
  Tap("TopBar/Bag");
  Tap("InventoryMgr/List/1");
  Tap("InventoryMgr/Sell");
  Tap("TwoButtonMgr/OK");

  // 15 stones for the fine knife itself and 3 for each of its five levels, 30 in all.
  EXPECT_EQ(Player().GetResource(PaymentType::RebirthStone), 15 + 5 * 3);
  ASSERT_EQ(Player().GetArtifactCnt(), 1);
  EXPECT_EQ(Player().GetArtifactType(Player().GetArtifactIDX(0)), kCommonKnife);

  // The new knife can take over the freed id, and the workshop must still ask for a choice.
  Player().AddArtifact(kCommonKnife, 1, 0);
  Tap("OneButtonMgr/OK");
  Back();
  OpenWorkshop("EnchantTab");
  EXPECT_TRUE(screen::Reads("Choose an artifact to enchant")) << "the selection does not pass to the id's new owner";
  ExpectNoMismatch();
}

TEST_F(Artifacts, ItemsSellInTheChosenAmount) {
  Enter([](server::AccountStore& store, int account) { store.SetBalance(account, PaymentType::Scroll, 10); });
  Tap("TopBar/Bag");
  Tap("InventoryMgr/Sell");
  // Taken down by Minus, the amount leaves nothing to sell, so Sell keeps all ten scrolls.
  for (const char* button : {"Minus", "Minus", "Sell"}) Tap(Format("SellMgr/{0}", button));
  EXPECT_EQ(Player().GetResource(PaymentType::Scroll), 10);

  // Amount and two taps on Plus make 7: 3 scrolls stay, and 7 x 40 = 280 crystals are paid.
  for (const char* button : {"Amount", "Plus", "Plus", "Sell"}) Tap(Format("SellMgr/{0}", button));
  EXPECT_EQ(Player().GetResource(PaymentType::Scroll), 3);
  EXPECT_EQ(Player().GetResource(PaymentType::Crystal), 7 * 40);
  ExpectNoMismatch();
}

TEST_F(Artifacts, TheSaleWritesItsCountsAsPlainWholeNumbers) {
  Enter([](server::AccountStore& store, int account) { store.SetBalance(account, PaymentType::Scroll, 1500); });
  Tap("TopBar/Bag");
  Tap("InventoryMgr/Sell");
  EXPECT_TRUE(screen::Shows("SellMgr/'1500'"));
  EXPECT_FALSE(screen::Reads("1,500"));
}

TEST_F(Artifacts, AnItemWithoutASaleCurrencyCannotBeSold) {
  Enter([](server::AccountStore& store, int account) { store.SetBalance(account, PaymentType::Scroll, 10); });
  // The sheet is rebuilt with every item's own type but -1 as its sale currency. The price stays
  // at 40, so the missing currency alone must forbid the sale.
  std::string sheet = "_IDX,_Name,_Description,_Type,_SellIDX,_SellPrice\n";
  for (int item = 0; item < CSVMgr::Instance()->GetItemCnt(); ++item) {
    sheet += Format("{0},14010,14210,{1},-1,40\n", item, CSVMgr::Instance()->GetItemType(item));
  }
  CSVMgr::Instance()->LoadItem(sheet);

  Tap("TopBar/Bag");
  Tap("InventoryMgr/List/0");
  EXPECT_FALSE(screen::Shows("InventoryMgr/Sell"));
  // Called directly, past the hidden button: the sale window has to refuse by itself.
  SellMgr::Instance()->Show(InventoryItemType::Normal, PaymentType::Scroll);
  EXPECT_FALSE(SellMgr::Instance()->isOpen);
}

TEST_F(Artifacts, TicketsLeadToTheQuickBossAndTheTemple) {
  Enter([](server::AccountStore& store, int account) {
    store.Write(account, "T_Player", {{"Resurrection", 1}});
    store.SetBalance(account, PaymentType::StorySkipTicket, 1);
    store.SetBalance(account, PaymentType::Medal, 3);
  });
  Tap("TopBar/Bag");
  Tap("InventoryMgr/Use");
  Tap("QuickBossMgr/Close");
  Tap("InventoryMgr/List/1");  // The medal is described without a god, and with one at the top grade.
  Player().SetTemple(TempleType::Piers, true);
  // Brings the temple to grade 5, which the next line makes sure of before the medal is described
  // again.
  Player().AddResource(CSVMgr::Instance()->GetTempleResource(TempleType::Piers), 38, true);
  ASSERT_EQ(Player().GetTempleGrade(), 5);
  Tap("InventoryMgr/List/1");
  Tap("InventoryMgr/Use");
  WaitForScene("Temple");
  EXPECT_FALSE(screen::Shows("InventoryMgr/Window"));
}

TEST_F(Artifacts, NewArrivalsAreMarkedUntilTheBagCloses) {
  Enter();
  Player().AddArtifact(kCommonKnife, 1, 0);
  EXPECT_TRUE(screen::Shows("TopBar/Bag/Badge"));
  // Loads the stage anew with the bag still unopened. The top bar's badge goes, but the entry in
  // the bag keeps its own until the bag has been closed once.
  SystemMgr::Instance()->MoveScene("Stage", true);
  Wait(2);
  EXPECT_FALSE(screen::Shows("TopBar/Bag/Badge")) << "the badge goes with its stage's top bar";
  Tap("TopBar/Bag");
  Wait(0.5);
  EXPECT_TRUE(screen::Shows("InventoryMgr/List/0/Badge"));
  Back();
  EXPECT_FALSE(screen::Shows("TopBar/Bag/Badge"));
  Tap("TopBar/Bag");
  Wait(0.5);
  EXPECT_FALSE(screen::Shows("InventoryMgr/List/0/Badge"));
}

TEST_F(Artifacts, AThousandScrollThroughAFixedPoolWithTheFrameOnTheSelection) {
  Enter([](server::AccountStore& store, int account) {
    for (int i = 0; i < 1000; ++i) store.AddArtifact(account, i % 139);
  });
  const Object& bag = InventoryMgr::Instance()->Owner();
  // Counted before the bag is first opened and compared at the end, so cells created by opening or
  // scrolling would show up.
  const int components = bag.AllBelow<Component>().Count();
  Tap("TopBar/Bag");
  Tap("InventoryMgr/List/3");
  EXPECT_EQ(FramedRows(), std::vector<std::string>{"3"});

  // The selection stays on row 3 while its cell is reused for other rows, and the frame must not
  // travel with the cell. The limit of 100 drags ends a scroll that gets nowhere.
  for (int row = 200; row < 1000; row += 200) {
    for (int drag = 0; drag < 100 && !screen::Shows(Format("InventoryMgr/List/{0}", row)); ++drag) {
      Drag({-200, -250}, {-200, 100});
    }
    EXPECT_EQ(FramedRows(), std::vector<std::string>());
  }
  ScrollTo("InventoryMgr/Scroll", "InventoryMgr/List/999");
  Wait(2);
  Tap("InventoryMgr/List/999");
  EXPECT_EQ(FramedRows(), std::vector<std::string>{"999"});
  for (int drag = 0; drag < 1000 && !screen::Reach("InventoryMgr/List/0"); ++drag) Drag({-200, 100}, {-200, -250});
  Wait(2);
  EXPECT_EQ(FramedRows(), std::vector<std::string>{"0"}) << "a cell that comes to show the first entry chooses it";
  EXPECT_EQ(bag.AllBelow<Component>().Count(), components);
  // A thousand entries must be served by fewer than a hundred cells.
  EXPECT_LT(InventoryMgr::Instance()->_DynamicScroll[0]->_ItemPool.Count(), 100);
}

}  // namespace
}  // namespace tenfold
