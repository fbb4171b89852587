/*
 * Collects the rewards that wait in quests, goals, event missions and mail. For the first three
 * the player's state tells whether anything is due, so their screens are opened only then. Mail is
 * judged by what its screen shows, so it has to be opened each time.
 */
#include "playtest/bot/Habits.h"

namespace tenfold::bot {
namespace {

bool IsQuestDone() {
  const int quest = Player().GetQuest();
  // Past the last quest there is no row to look up, so this must come before the sheet is read.
  if (quest >= Sheet().GetQuestCnt()) return false;
  const int type = Sheet().GetQuestAchieveType(quest);
  const double reached = ShownGoalValue(type, Player().GetAchievementValue(AchieveType::Normal, type));
  return reached >= Sheet().GetQuestAchieveValue(quest);
}

bool IsMissionDone(int mission) {
  return !Player().GetEventCheck(mission) &&
         Player().GetEventValueFromIDX(mission) >= Sheet().GetEventAchivementValue(mission);
}

void OpenFromSideMenu(Bot& bot, std::string_view entry) {
  bot.Tap("TopBar/Menu");
  bot.Tap(fmt::format("SideMenu/{}", entry));
}

}  // namespace

void ClaimQuests(Bot& bot) {
  while (IsQuestDone()) {
    bot.WaitFor("TopBar/Quest");
    // If the claim button is out of reach, the tap goes to the quest bar and the next turn looks
    // again. The loop goes on to the following quest if that one is done too.
    bot.Tap(screen::Reach("QuestMgr/Claim") ? "QuestMgr/Claim" : "TopBar/Quest");
  }
}

void ClaimGoals(Bot& bot) {
  // Indexed by achievement category, so the names must stay in the order of those values.
  constexpr Array<const char*, kAchieveTypeCount> kTabs{{"Daily", "Weekly", "Normal"}};
  if (!Player().CheckAchieve()) return;
  OpenFromSideMenu(bot, "Goals");
  for (int category = 0; category < kAchieveTypeCount; ++category) {
    if (!Player()._AchieveChecks[category]) continue;
    bot.Tap(fmt::format("AchieveMgr/{}", kTabs[category]));
    bot.Tap("AchieveMgr/ClaimAll");
  }
}

void ClaimEventMissions(Bot& bot) {
  if (!Player().CheckEvent()) return;
  bot.Tap("BottomUIMgr/Event");
  for (int day = 1; day <= Player().GetEventDays(); ++day) {
    if (!Player().GetEventCheckable(day)) continue;
    bot.Tap(fmt::format("EventMgr/Day{}", day));
    for (int entry = 0; entry < Sheet().GetEventCount(day); ++entry) {
      // `entry` is a place both in the sheet and in the list on screen, so the two must share one
      // order.
      if (!IsMissionDone(Sheet().GetEventIDX(day, entry))) continue;
      // TapEntry scrolls before it waits, so anything that the last claim left over the list has
      // to be closed first.
      bot.WaitFor("EventMgr/Day1");
      bot.TapEntry("EventMgr", entry, "Claim");
    }
  }
}

// Boxes are left behind by "claim all", and are opened one at a time.
void ClaimMail(Bot& bot) {
  constexpr double kReplySeconds = 1;
  OpenFromSideMenu(bot, "Mail");
  // Leaves time for the mail to arrive, since a list that is still empty would look like no mail
  // at all.
  bot.Wait(kReplySeconds);
  bot.WaitFor("MailMgr/Close");
  if (screen::Shows("MailMgr/0/Claim")) bot.Tap("MailMgr/ClaimAll");
  while (screen::Shows("MailMgr/0/Claim")) bot.Tap("MailMgr/0/Claim");
}

}  // namespace tenfold::bot
