/*
 * Turns game happenings into the social network's app events, with the event and parameter names
 * that it expects. Most go through Send, where the optional value is the amount to be summed; a
 * purchase has a call of its own.
 */
#include "services/analytics/SocialEvents.h"

#include "host/outside/Outside.h"
#include "host/platform/Format.h"

namespace tenfold::social_events {
namespace {

void Send(const std::string& name, std::optional<float> valueToSum, const EventParameters& parameters) {
  Outside::Get().social->LogAppEvent(name, valueToSum, parameters);
}

}  // namespace

bool IsLoggedIn() { return Outside::Get().social->IsLoggedIn(); }

void InitiatedCheckout(const std::string& contentId, const std::string& contentType, int numItems, double totalPrice) {
  // The total is narrowed to float, as Send takes no double.
  Send("fb_mobile_initiated_checkout", static_cast<float>(totalPrice),
       {{"fb_content_id", contentId}, {"fb_content_type", contentType}, {"fb_num_items", numItems}});
}

void Purchased(const std::string& productId) {
  // The id "4.99" logs a purchase of 4.99, while an id such as "pack_a" does not parse and is
  // dropped.
  const std::optional<float> amount = TryParse<float>(productId);
  if (amount) Outside::Get().social->LogPurchase(*amount);
}

void CompletedTutorial(const std::string& contentId) {
  Send("fb_mobile_tutorial_completion", std::nullopt, {{"fb_content_id", contentId}, {"fb_success", 1}});
}

void UnlockedAchievement(const std::string& description) {
  Send("fb_mobile_achievement_unlocked", std::nullopt, {{"fb_description", description}});
}

void SpentCredits(const std::string& contentType, double totalValue) {
  // The content id is the same for all spending; the content type tells the kinds apart.
  Send("fb_mobile_spent_credits", static_cast<float>(totalValue),
       {{"fb_content_id", "SpendCredit"}, {"fb_content_type", contentType}});
}

void AchievedLevel(const std::string& level) { Send("fb_mobile_level_achieved", std::nullopt, {{"fb_level", level}}); }

}  // namespace tenfold::social_events
