#pragma once

#include "server/rules/Context.h"

namespace tenfold::server {

/// Applies the days, weeks, months and events that have begun since the account's last login. True on a new day.
bool TurnCalendar(Context& context, int account);

/// "Week", "EventDays" and "EventEnd" of the asker's snapshot.
Json CalendarMembers(Context& context);

Json Time(Context& context, const Request& request);

}  // namespace tenfold::server
