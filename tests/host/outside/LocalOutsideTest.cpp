/*
 * Exercises the local versions of the outside services on a running host. A call goes in through
 * outside_, frames let the answer or the purchase card arrive, and what the callback collected is
 * compared at the end. The journal test reads the written file instead, with no frame in between.
 */
#include <gmock/gmock.h>

#include "host/outside/OutsideFixture.h"
#include "host/outside/local/Journal.h"

namespace tenfold {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

using LocalOutside = OutsideFixture;

TEST_F(LocalOutside, SignInsAnswerLaterWithIdsThatLastAndDiffer) {
  std::vector<std::string> ids;
  const SignInCallback note{this, [&](const SignInResult& result) { ids.push_back(result.userId); }};
  // With game time stopped the answers still have to come, so they must not wait on scaled time.
  runtime.Clock().SetScale(0);
  outside_->google->SignIn(note);
  outside_->social->LogIn({"email"}, note);
  EXPECT_TRUE(ids.empty());
  EXPECT_FALSE(outside_->social->IsLoggedIn());
  Frames();
  ASSERT_EQ(ids.size(), 2u);
  EXPECT_NE(ids[0], ids[1]);

  // A second instance over the same data folder and device id plays the next run. Its Google id
  // must equal the one from the first run.
  const auto next_run = MakeLocalOutside(data_, device.Id());
  next_run->google->SignIn(note);
  Frames();
  EXPECT_THAT(ids, ElementsAre(ids[0], next_run->social->UserId(), ids[0]));
}

TEST_F(LocalOutside, OnlyAConfirmedPurchaseIsBoughtAndTheBackKeyStopsAtTheCard) {
  std::vector<std::string> bought;
  const auto buy = [&](const std::string& id) {
    outside_->purchase->Buy({id, "Pouch of diamonds", "$5"},
                            {this, [&](const std::string& paid) { bought.push_back(paid); }});
    // TapOn finds the card by name, so the card needs these frames to appear.
    Frames(2);
  };
  buy("1");
  TapOn("Purchase", "Decline");
  buy("2");
  // The open card takes this key, so the runtime counts 0. The same key after the last card has
  // closed counts 1.
  Post(InputEvent::Kind::Back);
  EXPECT_EQ(runtime.CountInput(InputEvent::Kind::Back), 0);
  buy("3");
  // Asked for while the card of 3 is open. One Confirm then pays for 3 alone and leaves no card,
  // so 4 neither replaces 3 nor waits behind it.
  buy("4");
  TapOn("Purchase", "Confirm");
  EXPECT_THAT(bought, ElementsAre("3"));
  EXPECT_FALSE(IsShown("Purchase"));
  Post(InputEvent::Kind::Back);
  EXPECT_EQ(runtime.CountInput(InputEvent::Kind::Back), 1);
}

TEST_F(LocalOutside, TheJournalHoldsNoIdsAndStaysBounded) {
  const std::filesystem::path file = folder_ / "analytics.jsonl";
  // Two parameters carry an id, one as its whole value and one inside a longer text. Both must be
  // dropped, which leaves Level alone.
  outside_->analytics->LogEvent("Login",
                                {{"UUID", device.Id()}, {"Who", "id " + data_.StableId("apple")}, {"Level", 3}});
  outside_->attribution->TrackEvent("off000");
  EXPECT_THAT(*ReadFile(file), HasSubstr(R"("event":"Login","parameters":{"Level":3}})"));
  EXPECT_THAT(*ReadFile(file), Not(HasSubstr("off000")));

  constexpr size_t kLineBytes = 10'000;
  // The names alone add up to 1,000,000 bytes, yet the file may pass kFullBytes by less than two
  // such lines.
  for (int i = 0; i < 100; ++i) outside_->analytics->LogEvent(std::string(kLineBytes, 'x'), {});
  EXPECT_LT(std::filesystem::file_size(file), Journal::kFullBytes + 2 * kLineBytes);
}

}  // namespace
}  // namespace tenfold
