/*
 * Sends mails of every kind through the server's store and claims them on the mailbox screen,
 * singly or all at once. The checks compare what the player gained with what is left in the box.
 * Mails are addressed by row, so the order of sending and the removal of claimed rows decide which
 * mail a tap reaches. Closing and reopening the mailbox makes it show what the server still holds.
 */
#include "features/mail/MailMgr.h"

#include "core/sheets/CSVMgr.h"
#include "net/protocol/NetworkMgr.h"
#include "player/state/PlayerMgr.h"
#include "player/system/SystemMgr.h"
#include "playtest/Playtest.h"

namespace tenfold {
namespace {

constexpr int kHero = 9;
constexpr int kArtifactBox = 6;
constexpr int kArtifactDraws = 3;

PlayerMgr& Player() { return *PlayerMgr::Instance(); }
int MailCount() { return MailMgr::Instance()->_DynamicScroll[0]->GetCnt(); }

class Mailbox : public Playtest {
 protected:
  // One mail is stored per reward. Works before the game begins and between two calls that move
  // the clock.
  void Send(const std::vector<Reward>& mails) {
    Prepare([&](server::AccountStore& store, int account) {
      for (const auto& [kind, id, amount] : mails)
        store.SendMail(account, 1084, 1085, kind, id, static_cast<int>(amount));
    });
  }

  void BeginWithEveryKind() {
    // The order matters to the tests: six plain gifts, a letter without a gift, a stack of three
    // boxes and a draw of five.
    Send({{ItemType::Goods, PaymentType::Crystal, 70},
          {ItemType::HeroPiece, kHero, 1},
          {ItemType::Artifact, 7, 2},
          {ItemType::GameSpeed, 2, 600},
          {ItemType::Exp, 0, 1},
          {ItemType::AutoSkill, 0, 900},
          {ItemType::None, -1, 0},
          {ItemType::Treasure, kArtifactBox, 3},
          {ItemType::Gacha, kArtifactDraws, 5}});
    Begin(accounts::Settled);
    OpenMailbox();
  }

  void OpenMailbox() {
    Tap("TopBar/Menu");
    Wait(0.4);
    Tap("SideMenu/Mail");
    Wait(0.3);
  }

  // Relies on a claimed mail leaving the list, so that the next call finds the following mail in
  // row 0.
  void ClaimFirst() {
    Tap("MailMgr/0/Claim");
    Tap("OneButtonMgr/OK");
  }

  static void ExpectThePlainKindsGranted() {
    EXPECT_EQ(Player().GetResource(PaymentType::Crystal), 70);
    EXPECT_EQ(Player().GetHeroLv(kHero), 0);
    EXPECT_EQ(Player().GetArtifactCnt(), 2);
    EXPECT_EQ(Player().GetBoughtPlaySpeed(), 2);
    EXPECT_GE(Player().GetExp(), 1);
    // The player holds the time at which the boost ends, so what remains is the difference from
    // now. Five seconds are allowed for the play in between.
    EXPECT_NEAR(Player().GetAutoSkill() - SystemMgr::GetTimestamp(), 900, 5);
  }
};

TEST_F(Mailbox, EveryKindIsClaimedSingly) {
  BeginWithEveryKind();
  for (int mail = 0; mail < 6; ++mail) ClaimFirst();
  ExpectThePlainKindsGranted();
  Tap("MailMgr/0/'Dismiss'");
  EXPECT_TRUE(screen::Reads("Reward received!")) << "a letter is answered like any other claim";
  Tap("OneButtonMgr/OK");

  // Opens one box of the three. The mail stays with an amount of 2, next to the draw, which makes
  // two mails.
  ClaimFirst();
  Back();
  OpenMailbox();
  ASSERT_EQ(MailCount(), 2);
  EXPECT_EQ(MailMgr::Instance()->GetAttachment(0).amount, 2) << "the server counts the boxes too";
  ClaimFirst();
  ClaimFirst();
  EXPECT_EQ(Player().GetArtifactCnt(), 2 + 3);

  ClaimFirst();
  Tap("GachaEffectMgr/Skip");
  Tap("GachaEffectMgr/OK");
  // Two sent directly, three from the boxes and five drawn: ten artifacts.
  EXPECT_EQ(Player().GetArtifactCnt(), 2 + 3 + 5);
  Back();
  OpenMailbox();
  EXPECT_TRUE(screen::Reads("No mail."));
  ExpectNoMismatch();
}

TEST_F(Mailbox, ClaimAllLeavesOnlyTheBoxesAndTakesDrawsAwayUndrawn) {
  BeginWithEveryKind();
  Tap("MailMgr/ClaimAll");
  Tap("OneButtonMgr/OK");
  ExpectThePlainKindsGranted();
  EXPECT_EQ(Player().GetArtifactCnt(), 2) << "the draw's five artifacts are not given";

  Tap("MailMgr/ClaimAll");
  EXPECT_TRUE(screen::Reads("Reward received!")) << "whatever is left in the box";
  Tap("OneButtonMgr/OK");
  Back();
  OpenMailbox();
  // The draw is gone although it gave nothing; only the boxes remain.
  ASSERT_EQ(MailCount(), 1);
  EXPECT_EQ(MailMgr::Instance()->GetAttachment(0).kind, ItemType::Treasure);
  ExpectNoMismatch();
}

TEST_F(Mailbox, ClaimAllAddsABoostsTimeWhileTheFastestSpeedIsBought) {
  // A boost of no time at all: without the time added, it would set the speed to its own level.
  Send({{ItemType::GameSpeed, 2, 0}});
  Begin([](server::AccountStore& store, int account) {
    accounts::Settled(store, account);
    // The faster speed has an hour left, so it is still running when the boost of level 2 is
    // claimed.
    store.Write(account, "T_Player", {{"PlaySpeed", 3}, {"PlaySpeedTime", Backend::kFirstMorning + 3600}});
  });
  OpenMailbox();
  Tap("MailMgr/ClaimAll");
  Tap("OneButtonMgr/OK");
  EXPECT_EQ(Player().GetBoughtPlaySpeed(), 3);
  ExpectNoMismatch();
}

TEST_F(Mailbox, ABoxWithNothingToDrawGrantsNothingAndStays) {
  Send({{ItemType::Treasure, kArtifactBox, 1}});
  Begin(accounts::Settled);
  // Replaced after the game has begun and before the box is opened, so the draw finds a sheet
  // without rows.
  CSVMgr::Instance()->LoadTable("RewardGroup", "a heading and no rows\n");
  OpenMailbox();
  Tap("MailMgr/0/Claim");
  EXPECT_FALSE(screen::Reads("Reward received!"));
  Tap("OneButtonMgr/OK");
  Back();
  OpenMailbox();
  EXPECT_EQ(MailCount(), 1);
  EXPECT_EQ(Player().GetArtifactCnt(), 0);
}

TEST_F(Mailbox, ReopenedWhileLoadingItListsEachMailOnce) {
  Send({{ItemType::Goods, PaymentType::Crystal, 70}});
  Begin(accounts::Settled);
  Wait(2);
  // With the queue empty, the slow request below is the mailbox's own and is still unanswered when
  // the box is closed and reopened.
  WaitUntil([] { return NetworkMgr::Instance()->IsQueueEmpty(); });
  http.latency = 2;
  OpenMailbox();
  Back();
  OpenMailbox();
  // Long enough for several answers of two seconds each; a second answer must not list the mail
  // twice.
  Wait(20);
  EXPECT_EQ(MailCount(), 1);
}

TEST_F(Mailbox, MailsThatExpireOnShowGoAndTheOthersStay) {
  constexpr double kDay = 24 * 3600;
  Send({{ItemType::Goods, PaymentType::Crystal, 1}, {ItemType::Goods, PaymentType::Crystal, 2}});
  backend->clock.Advance(2 * kDay);
  Send({{ItemType::Goods, PaymentType::Crystal, 3}});
  Begin(accounts::Settled);
  OpenMailbox();
  ASSERT_EQ(MailCount(), 3);

  // The first two mails are now 2 + 29 = 31 days old and the third 29, so only the third is still
  // valid.
  backend->clock.Advance(29 * kDay);
  // The mailbox stays open throughout, so it has to drop the expired rows by itself within about a
  // minute.
  Wait(61);
  ASSERT_EQ(MailCount(), 1);
  // The amounts differ so that they tell which mail survived.
  EXPECT_TRUE(screen::Shows("MailMgr/0/'3'"));
  EXPECT_FALSE(screen::Shows("MailMgr/1"));
}

}  // namespace
}  // namespace tenfold
