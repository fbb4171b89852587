#pragma once

#include "hud/tutorial/TutorialScript.h"

namespace tenfold {
enum class ChallengeType;
}

/// Everything that the tutorials point at or talk about. Rows of lists are given by position.
namespace tenfold::tutorial {

// The bars
Control SideMenuButton();
Control CalendarEntry();
Control GoalsEntry();
Control RebirthSkillsButton();
Control FirstPortrait();
Control HeroesButton();
Control TempleButton();
Control ChallengeButton();
/// Opens the store on its summons, with one of them for free.
Control StoreButton();
Control BossButton();
Control RebirthButton();

// The growth screen
Control FairyCard();
Control FreeFairyLevelUp();
Control PartyTotals();
Control AddHeroButton(int slot);
Control HeroLevelUp(int slot);
Control TimesTenButton();

// The party editor
Control PartySlot(int slot);
Control RosterCell(int position);
Control ConfirmButton();

// Other screens
Control TodaysReward();
Control BossHpBar();
/// `fixedHero` makes it the hero that the story needs.
Control FreeSummon(int position, bool fixedHero);
Control TempleSpeech();
Control FirstGod();
Control FreeRebirth();
Control RebirthSkill(int position);
Control PremiumTab();
Control JourneyGoalsTab();
Control GoalClaim(int position);

// The challenges
Control ChallengeEntry(ChallengeType type);
Control DungeonDoor(int position);
Control DungeonDifficulty(int position);
Control RaidKind(int position);
Control RaidDifficulty(int position);
Control TowerPartyButton();
Control TowerEnterButton();
Control TowerStartFloor(int position);

}  // namespace tenfold::tutorial
