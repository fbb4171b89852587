#pragma once

#include "server/rules/Context.h"

namespace tenfold::server {

/// The values of "Member".
enum class Grade { None = 0, Master = 1, Officer = 2, Member = 3, Applicant = 4 };

struct Membership {
  int guild;
  Grade grade;
};

/// An account that does not exist is in no guild.
Membership MembershipOf(Context& context, int account);
/// Enters or leaves a guild; points and a pending reward do not come along.
void SetMembership(Context& context, int account, int guild, Grade grade);
/// Does nothing unless the account is a member.
void AddGuildPoints(Context& context, int account, int points);
/// Before an account is deleted: its guild passes to a member, or is disbanded when there is none.
void WithdrawFromGuild(Context& context, int account);

Json CreateGuild(Context& context, const Request& request);
Json UpdateGuild(Context& context, const Request& request);
Json UpdateGuildName(Context& context, const Request& request);
Json DeleteGuild(Context& context, const Request& request);
Json JoiningGuild(Context& context, const Request& request);
Json SecessionGuild(Context& context, const Request& request);
Json UpdateGuildMember(Context& context, const Request& request);

}  // namespace tenfold::server
