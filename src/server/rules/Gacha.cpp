/*
 * Draws a number of rewards from a package of the catalog, each pull independent of the others. An
 * eleven-pull takes its first reward from the hero package, unless artifacts are drawn.
 */
#include "server/rules/Gacha.h"

namespace tenfold::server {
namespace {

Json Pull(Context& context, int package) {
  const auto& rewards = context.catalog.gachaPackages[package];
  if (rewards.empty()) throw Refusal("the package has no rewards");
  int total = 0;
  for (const auto& reward : rewards) total += reward.weight;

  auto reward = rewards.begin();
  // Walks the weights until the roll falls inside one. With weights 5, 3 and 2, a roll of 6 leaves
  // 1 after the first and stops at the second. The roll is below the total, so the walk ends
  // before the list does.
  for (int roll = context.Roll(0, total - 1); roll >= reward->weight; ++reward) roll -= reward->weight;
  return {{"G_Type", reward->type}, {"G_ID", reward->id}};
}

}  // namespace

Json SelectGacha(Context& context, const Request& request) {
  constexpr int kHeroPackage = 2;
  constexpr int kArtifactPackage = 3;
  constexpr int kElevenDraw = 11;
  constexpr int kMostPulls = 100;
  const int package = request.Int("P_ID", Range::Rows(context.catalog.gachaPackages.size()));
  const int count = request.Int("P_Count", {1, kMostPulls});
  // The game turns the cards last to first, so the sure hero is the finale.
  const bool hasSureHero = count == kElevenDraw && package != kArtifactPackage;

  Json pulls = Json::array();
  for (int pull = 1; pull <= count; ++pull)
    pulls.push_back(Pull(context, hasSureHero && pull == 1 ? kHeroPackage : package));
  return {{"Gacha", pulls}};
}

}  // namespace tenfold::server
