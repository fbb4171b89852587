#pragma once

#include <initializer_list>
#include <set>
#include <string_view>

#include "content/Content.h"

namespace tenfold::check {

constexpr int kTreasureEnemies[] = {72, 73};  // rows of "Hero"

// Applies every rule below. Assets are only noted: see Content::RequireAssets.
void CheckContent(Content& content);

void CheckTexts(Content& content);
void CheckHeroes(Content& content);
void CheckStages(Content& content);
void CheckItems(Content& content);
void CheckGrowth(Content& content);
void CheckStore(Content& content);
void CheckGoals(Content& content);

// What the rules share.

constexpr int kTopGrade = 4;
constexpr int kTopAwakening = 5;

// The positions that a text's placeholders fill: {0, 2} for "{0} of {2:n0}".
std::set<int> Placeholders(std::string_view text);

bool IsOwnable(Row hero);
bool RequireRace(Cell race);
bool RequireClass(Cell heroClass);
void RequireOwnableHero(Cell hero);
void RequireRewardGroup(const Content& content, Cell group);
// A reward is a kind (an ItemType), what of that kind, and how much.
void RequireReward(Cell kind, Cell id, Cell amount, std::initializer_list<int> allowedKinds);

}  // namespace tenfold::check
