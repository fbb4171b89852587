/*
 * Builds the tutorials as lists of steps and ties them to the point of the game where they start.
 * The table kTutorials holds a function for each script, so a script is built only when its
 * function is called, and that is when texts, the country and durations are looked up. Actions and
 * conditions passed into steps are lambdas, which run later, when their step calls them. Steps
 * play in list order and often lean on the screen that the step before has opened, so moving one
 * can leave the next pointing at something not yet there. Scripts also lean on each other, since a
 * later one works on the party an earlier one set up.
 */
#include "hud/tutorial/Tutorials.h"

#include "core/device/ConfigMgr.h"
#include "core/sheets/TextLookup.h"
#include "core/types/Items.h"
#include "heroes/gacha/GachaEffectMgr.h"
#include "host/platform/Format.h"
#include "host/runtime/Clock.h"
#include "hud/bars/BottomUIMgr.h"
#include "hud/tutorial/TutorialControls.h"
#include "modes/challenge/ChallengeMgr.h"
#include "player/state/PlayerMgr.h"
#include "player/system/SystemMgr.h"

// A script has one step to a line.
// clang-format off
namespace tenfold::tutorial {
namespace {

// ---- The first stage ----

// Where Pip's bubble goes, from the position of what she talks about.
constexpr glm::vec2 kBesideTheFairy{140, 372};
constexpr glm::vec2 kOverThePartyTotals{0, 204};

// Long enough for the side menu to slide out, so that its entries answer.
constexpr float kSideMenuSeconds = 0.3f;

Script AttendanceTutorial() {
  constexpr int kHelloText = 780;
  constexpr int kDailyGiftText = 781;
  // Shown again, in case the first tap came while the side menu still moved.
  const auto showTheCalendarAgain = [] { BottomUIMgr::Instance()->Click_Attendance(); };
  return {
      Say(kHelloText),
      Point(SideMenuButton()),
      Point(CalendarEntry()).PointedFrom(31, 30).After(kSideMenuSeconds).WithTapArea(220, 250),
      Remark(kDailyGiftText, TodaysReward(), {78, 154}).OnTap(showTheCalendarAgain).WithTapArea(150, 150),
  };
}

// The closing gift states one sum twice, as words and as a number, and the two must be changed
// together. The letter gives the scale: 200A is 200'000, 20B further down is 20e6, and 10C is
// 10e9.
Script FairyTutorial() {
  constexpr int kNoPocketsText = 783;
  constexpr int kThatIsMeText = 784;
  constexpr int kMuchBetterText = 785;
  return {
      Say(kNoPocketsText),
      Point(FirstPortrait()).AtHeroSlot(),
      Remark(kThatIsMeText, FairyCard(), kBesideTheFairy),
      Point(FreeFairyLevelUp()).PointedFrom(-80, 30).Times(20),
      Remark(kMuchBetterText, FairyCard(), kBesideTheFairy),
      GiftOfGold("200A", 200'000),
  };
}

// Fills the second and third places of the party, indices 1 and 2. The button for place 1 comes
// before roster cell 1, and slot 2 before roster cell 2: first the place, then the hero who goes
// there. One confirmation at the end covers both choices.
Script PartyTutorial() {
  constexpr int kLongWayAloneText = 786;
  constexpr int kRoomForFourText = 787;
  constexpr int kBringBothText = 788;
  constexpr int kMakeItOfficialText = 789;
  constexpr int kPartyBonusesText = 790;
  constexpr int kMedalsText = 2360;
  // Both the box and the action that adds the medals read this constant, so what is shown and what
  // is granted cannot drift apart.
  constexpr int kMedals = 5;
  constexpr int kMedalsShown = 100;  // what the words are given, though the box shows and grants five
  return {
      Say(kLongWayAloneText),
      Point(FirstPortrait()).AtHeroSlot(),
      Remark(kRoomForFourText, PartyTotals(), kOverThePartyTotals),
      Point(AddHeroButton(1)).PointedFrom(-107, 30),
      Say(kBringBothText),
      Point(RosterCell(1)).PointedFrom(28, 30),
      Point(PartySlot(2)),
      Point(RosterCell(2)).PointedFrom(28, 30),
      Say(kMakeItOfficialText),
      Point(ConfirmButton()).PointedFrom(78, 30),
      Say(kPartyBonusesText),
      Gift(Format(TextOf(kMedalsText), kMedalsShown), ItemType::Goods, PaymentType::Medal, kMedals,
           [] { PlayerMgr::Instance()->AddResource(PaymentType::Medal, kMedals, true); }),
  };
}

// Raises the heroes at indices 0, 1 and 2 five times each, then hands out two timed boosts. It
// follows the party script in the chain because indices 1 and 2 are the places filled there.
Script LvUpTutorial() {
  constexpr int kSteeperText = 791;
  constexpr int kFiveEachText = 792;
  constexpr int kDoubleSpeedText = 1771;
  constexpr int kAutoSkillText = 2370;
  constexpr int kSpeed = 2;
  constexpr double kBoostSeconds = 3600;
  // Made once and put into both gift texts, since both boosts last the same 3600 seconds.
  const std::string duration = SystemMgr::GetDateTime(kBoostSeconds, 2);
  // Only the second gift carries this action; the first passes nullptr, so both boosts begin
  // together at the second box. The lambda captures nothing, which works because kSpeed and
  // kBoostSeconds are constexpr.
  const auto grantBothBoosts = [] {
    PlayerMgr::Instance()->ChangeSpeed(kSpeed, kBoostSeconds, true);
    // Takes the moment the boost ends, while ChangeSpeed takes a length. The clock is read here,
    // inside the action, so the hour counts from the grant and not from when the script was built.
    PlayerMgr::Instance()->SetAutoSkill(SystemMgr::GetTimestamp() + kBoostSeconds, true);
    BottomUIMgr::Instance()->ActiveItemEffect();
  };
  return {
      Say(kSteeperText),
      Point(FirstPortrait()).AtHeroSlot(),
      Remark(kFiveEachText, PartyTotals(), kOverThePartyTotals),
      Point(HeroLevelUp(0)).PointedFrom(-107, 30).Times(5),
      Point(HeroLevelUp(1)).PointedFrom(-107, 30).Times(5),
      Point(HeroLevelUp(2)).PointedFrom(-107, 30).Times(5),
      Gift(Format(TextOf(kDoubleSpeedText), duration), ItemType::GameSpeed, kSpeed, kBoostSeconds, nullptr),
      Gift(Format(TextOf(kAutoSkillText), duration), ItemType::AutoSkill, 0, kBoostSeconds, grantBothBoosts),
  };
}

// ---- The first boss, and the stage after it ----

Script BossTutorial() {
  constexpr int kTheCreaseText = 793;
  constexpr int kBeatTheBossText = 794;
  constexpr int kNeverMindText = 795;
  constexpr int kEmptyTheBarText = 796;
  // The tap on the boss button comes between the two halves: the first two bubbles lead up to it
  // and the last two follow it.
  return {
      Say(kTheCreaseText),
      Remark(kBeatTheBossText, BossButton(), {182, 130}),
      Point(BossButton()).PointedFrom(-4, 36),
      Say(kNeverMindText),
      Say(kEmptyTheBarText).Lifting(BossHpBar()),
  };
}

// A single gift and no bubble. It heads the chain of stage 10, so the gold comes before the
// summon, the party change and the level-ups.
Script BossClearTutorial() { return {GiftOfGold("20B", 20e6)}; }

Script GachaATutorial() {
  constexpr int kToTheStoreText = 797;
  constexpr int kMyTreatText = 799;
  constexpr int kWaveHelloText = 800;
  return {
      Say(kToTheStoreText),
      Point(StoreButton()),
      Say(kMyTreatText),
      Point(FreeSummon(0, true)).PointedFrom(54, 30),
      // Until the server has answered and the reveal has been shown and closed.
      WaitFor([isRevealed = false]() mutable {
        // Read once for each call, so that both lines below judge the same moment.
        const bool isPlaying = GachaEffectMgr::Instance()->_IsPlay;
        // Remembers that a reveal has been seen. Without it the wait would end at once, because
        // nothing is playing before the server answers either. Readings of false, true, true,
        // false give false three times and then true. The flag lives in the lambda, hence mutable,
        // and starts as false whenever the script is built anew.
        isRevealed = isRevealed || isPlaying;
        return isRevealed && !isPlaying;
      }).WithTheGameRunning(),
      Say(kWaveHelloText),
  };
}

// Puts the hero of roster cell 3 into slot 2, the slot that the first party script filled from
// cell 2.
Script PartyBTutorial() {
  constexpr int kMakeRoomText = 801;
  constexpr int kSteppedAsideText = 802;
  return {
      Say(kMakeRoomText),
      Point(HeroesButton()),
      Point(PartySlot(2)),
      Point(RosterCell(3)).PointedFrom(28, 30),
      Point(ConfirmButton()).PointedFrom(78, 30),
      Say(kSteppedAsideText),
      GiftOfGold("200B", 200e6),
  };
}

// Levels index 2, the place where the party change just before it in the chain put a new hero. The
// times-ten button is pressed first, so one press of the level button is asked for here, where the
// earlier script asks for five.
Script LvUpBTutorial() {
  constexpr int kCatchUpText = 803;
  constexpr int kTenAtOnceText = 804;
  return {
      Say(kCatchUpText),
      Point(FirstPortrait()).AtHeroSlot(),
      Say(kTenAtOnceText),
      Point(TimesTenButton()).PointedFrom(-54, 40),
      Point(HeroLevelUp(2)).PointedFrom(-107, 30),
      GiftOfGold("20B", 20e6),
  };
}

// ---- The temple and the first rebirth ----

Script TempleTutorial() {
  constexpr int kFineChoiceText = 2376;
  constexpr float kArrivalSeconds = 1;
  constexpr float kChosenSeconds = 0.5f;
  // Captures nothing and fetches SystemMgr at every call, so it sees the scene as it is then, not
  // as it was when the script was built.
  const auto isInTheTemple = [] { return SystemMgr::Instance()->_Scene == "Temple"; };
  // The second step sets the game clock to scale 1 and holds the script until the scene is the
  // temple, since the speech and the gods pointed at afterwards belong there. This is the one
  // script that places Passed() itself, ahead of the choice of a god and not at the end.
  return {
      Point(TempleButton()),
      Do([] { GameClock().SetScale(1); }).Until(isInTheTemple).After(kArrivalSeconds).WithTheGameRunning(),
      HandOver(TempleSpeech()).PointedFrom(482, -32),  // Until the gods have come down.
      Passed(),
      HandOver(FirstGod()).PointedFrom(-100, -66),
      HandOver(TempleSpeech()).PointedFrom(482, -32),
      Pause(kChosenSeconds),
      Say(kFineChoiceText),
  };
}

// Ends on the rebirth button itself. The story goes on in ResurrectionBTutorial, whose row asks
// for stage 0 and one rebirth.
Script ResurrectionTutorial() {
  constexpr int kFoldTheMapText = 805;
  constexpr int kThatIsRebirthText = 806;
  constexpr int kWhatStaysText = 807;
  return {
      Say(kFoldTheMapText),
      Remark(kThatIsRebirthText, RebirthButton(), {-266, 142}),
      Point(RebirthButton()),
      Say(kWhatStaysText),
      Point(FreeRebirth()).PointedFrom(-65, 30),
  };
}

// Expects the player back at stage 0 after the first rebirth. The first skill, index 0, is raised
// five times before the premium tab is shown.
Script ResurrectionBTutorial() {
  constexpr int kHomeAgainText = 808;
  constexpr int kSkillsStayText = 809;
  constexpr int kTheTopOneText = 810;
  constexpr int kWiserText = 811;
  constexpr int kPremiumText = 812;
  return {
      Say(kHomeAgainText),
      Say(kSkillsStayText),
      Point(RebirthSkillsButton()),
      Say(kTheTopOneText),
      Point(RebirthSkill(0)).PointedFrom(-94, 30).Times(5),
      Say(kWiserText),
      Point(PremiumTab()).PointedFrom(-98, 30),
      Say(kPremiumText),
      GiftOfGold("10C", 10e9),
  };
}

Script AchieveTutorial() {
  constexpr int kWrittenDownText = 813;
  constexpr int kClaimOneText = 814;
  // This menu entry has its own wait, longer than the 0.3 seconds that the calendar entry gets.
  constexpr float kGoalsMenuSeconds = 0.5f;
  return {
      Say(kWrittenDownText),
      Point(SideMenuButton()),
      Point(GoalsEntry()).PointedFrom(31, 30).After(kGoalsMenuSeconds),
      Say(kClaimOneText),
      Point(JourneyGoalsTab()).PointedFrom(-98, 30),
      Point(GoalClaim(2)).PointedFrom(50, 30),
  };
}

Script GachaCTutorial() {
  constexpr int kElevenSummonsText = 815;
  // The position of the eleven-hero summon depends on the country: index 1 in Japan and 2 for
  // every other value. It is looked up when the script is built.
  const int elevenDraws = ConfigMgr::Instance()->GetCountry() == "Japan" ? 1 : 2;
  return {
      Say(kElevenSummonsText),
      Point(StoreButton()),
      Point(FreeSummon(elevenDraws, false)).PointedFrom(54, 30),
  };
}

// ---- The modes that rebirths open ----

Script DungeonTutorial() {
  constexpr int kSideRoadsText = 816;
  constexpr int kDungeonText = 817;
  constexpr int kThreeEntriesText = 818;
  // Goes from the challenge list to the daily entry, then to door 0 and difficulty 0, the first of
  // each. The raid and tower scripts open the same list and differ in the entry they choose and in
  // what follows it.
  return {
      Say(kSideRoadsText),
      Point(ChallengeButton()),
      Say(kDungeonText).PuttingBackHidden(),
      Point(ChallengeEntry(ChallengeType::Daily)).PointedFrom(-120, 30).WithTapArea(450, 150),
      Say(kThreeEntriesText).WithTapArea(150, 150),
      Point(DungeonDoor(0)).PointedFrom(-79, -96),
      Point(DungeonDifficulty(0)).PointedFrom(-20, -110).PuttingBackHidden(),
  };
}

Script RaidTutorial() {
  constexpr int kSnoringText = 819;
  constexpr int kTwoBossesText = 820;
  constexpr int kThreeMinutesText = 821;
  // The same path as the dungeon's, with the boss entry, which gets a tap area of 450 by 250 where
  // the daily entry has 450 by 150.
  return {
      Say(kSnoringText),
      Point(ChallengeButton()),
      Say(kTwoBossesText).PuttingBackHidden(),
      Point(ChallengeEntry(ChallengeType::Boss)).PointedFrom(-120, 30).WithTapArea(450, 250),
      Say(kThreeMinutesText).WithTapArea(150, 150),
      Point(RaidKind(0)).PointedFrom(-79, -96),
      Point(RaidDifficulty(0)).PointedFrom(-65, -96).PuttingBackHidden(),
  };
}

Script TowerTutorial() {
  constexpr int kStairsText = 1750;
  constexpr int kMinuteAFloorText = 1751;
  constexpr int kOwnPartyText = 1752;
  constexpr int kAllSetText = 1753;
  // The tower has a party of its own, so all four places are filled here, slot 0 from roster cell
  // 0 and so on to 3. In each pair the slot must come before the cell, as the slot says where the
  // chosen hero goes. Confirmation follows the last pair, and only then come the entrance and
  // starting floor 0.
  return {
      Say(kStairsText),
      Point(ChallengeButton()),
      Say(kMinuteAFloorText).PuttingBackHidden(),
      Point(ChallengeEntry(ChallengeType::Tower)).PointedFrom(-120, 30).WithTapArea(450, 250),
      Say(kOwnPartyText).WithTapArea(150, 150),
      Point(TowerPartyButton()).PointedFrom(-65, 30),
      Point(PartySlot(0)), Point(RosterCell(0)).PointedFrom(-68, 30),
      Point(PartySlot(1)), Point(RosterCell(1)).PointedFrom(28, 30),
      Point(PartySlot(2)), Point(RosterCell(2)).PointedFrom(28, 30),
      Point(PartySlot(3)), Point(RosterCell(3)).PointedFrom(28, 30),
      Point(ConfirmButton()).PointedFrom(78, 30),
      Say(kAllSetText),
      Point(TowerEnterButton()).PointedFrom(45, 23),
      Point(TowerStartFloor(0)).PointedFrom(-79, 30),
  };
}

using Milestone = TutorialTrackingType;

// Row order matters wherever stage and rebirths are equal. Stage 10 with 0 rebirths, for example,
// runs BossClear, GachaA, PartyB and LvUpB in that order. Stages count from 0, so the 9 of Boss is
// the tenth stage. The last three rows leave out the milestone, which makes it an empty optional,
// so a reader must check before using it. A name is also what the server has on record, so
// renaming a row parts it from those records.
constexpr Tutorial kTutorials[] = {
    // name         stage  rebirths
    {"Attendance",     0,  0, AttendanceTutorial,    Milestone::Attendance},
    {"Fairy",          0,  0, FairyTutorial,         Milestone::Fairy_LevelUp},
    {"Party",          0,  0, PartyTutorial,         Milestone::Party_Add},
    {"LvUp",           0,  0, LvUpTutorial,          Milestone::Hero_LevelUp},
    {"Boss",           9,  0, BossTutorial,          Milestone::BossStage_Enter},
    {"BossClear",     10,  0, BossClearTutorial,     Milestone::BossStage_Clear},
    {"GachaA",        10,  0, GachaATutorial,        Milestone::Hero_Gacha},
    {"PartyB",        10,  0, PartyBTutorial,        Milestone::Party_Change},
    {"LvUpB",         10,  0, LvUpBTutorial,         Milestone::Unit_LevelUp_Change},
    {"Temple",        14,  0, TempleTutorial,        Milestone::Temple},
    {"Resurrection",  50,  0, ResurrectionTutorial,  Milestone::Rebirth_Start},
    {"ResurrectionB",  0,  1, ResurrectionBTutorial, Milestone::Resurrection_LevelUp},
    {"Achieve",        0,  1, AchieveTutorial,       Milestone::Achieve},
    {"GachaC",         0,  1, GachaCTutorial,        Milestone::Hero_Gacha11},
    {"Dungeon",        0,  2, DungeonTutorial},
    {"Raid",           0,  3, RaidTutorial},
    {"Tower",          0,  4, TowerTutorial},
};

}  // namespace

// A view of the constant table, not a copy; it stays valid for as long as the program runs.
std::span<const Tutorial> AllTutorials() { return kTutorials; }

}  // namespace tenfold::tutorial
