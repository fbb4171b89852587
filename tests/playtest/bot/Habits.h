#pragma once

#include "playtest/bot/Bot.h"

/// What the bot does now and then. A habit does nothing unless it is worth doing, and may leave its screens open.
namespace tenfold::bot {

// Growth.cpp
void LevelUp(Bot& bot);

// Fighting.cpp
void CastSkills(Session& session);
void FightBoss(Bot& bot);

// Rebirth.cpp
void Rebirth(Bot& bot);
void BuyRebirthSkills(Bot& bot);

// Claims.cpp
void ClaimQuests(Bot& bot);
void ClaimGoals(Bot& bot);
void ClaimEventMissions(Bot& bot);
void ClaimMail(Bot& bot);

// Shopping.cpp
void BuySpeed(Bot& bot);
void Draw(Bot& bot);

// Party.cpp
/// A tanker, two dealers and a supporter, as far as the roster has them.
List<int> BestParty();
/// Whether the line-up that this getter reads holds them.
bool FieldsBestParty(int (PlayerMgr::*heroIn)(int) const);
void FieldBestParty(Bot& bot);
/// Puts the best party into the open editor, and confirms it.
void FillEditor(Bot& bot);

// Heroes.cpp
void GrowHeroes(Bot& bot);

// Artifacts.cpp
void WearArtifacts(Bot& bot);
bool WantsToEnchant();
void EnchantArtifacts(Bot& bot);

// Expeditions.cpp
void SendExpeditions(Bot& bot);

// Temple.cpp
void GoToTemple(Bot& bot);
/// Starts in the temple, however the bot got there.
void DonateAndLeave(Bot& bot);

// Challenges.cpp
void PlayEventStage(Bot& bot);
void PlayDungeon(Bot& bot);
void PlayRaid(Bot& bot);
void ClimbTower(Bot& bot);
void FightInArena(Bot& bot);

}  // namespace tenfold::bot
