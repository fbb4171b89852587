#pragma once

#include <string>

/// The app events of the social network. Each is sent at once; the caller sends them only while the player is logged in
/// to that network.
namespace tenfold::social_events {

bool IsLoggedIn();

void InitiatedCheckout(const std::string& contentId, const std::string& contentType, int numItems, double totalPrice);
/// The product id is the amount; an id that is not a number sends nothing.
void Purchased(const std::string& productId);
void CompletedTutorial(const std::string& contentId);
void UnlockedAchievement(const std::string& description);
void SpentCredits(const std::string& contentType, double totalValue);
void AchievedLevel(const std::string& level);

}  // namespace tenfold::social_events
