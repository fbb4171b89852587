#pragma once

#include "server/AccountStore.h"

/// Accounts for Session::Prepare.
namespace tenfold::accounts {

/// A new account with a channel, past every tutorial and today's attendance: nothing opens by itself.
void Settled(server::AccountStore& store, int account);
/// Settled, and some weeks in: six rebirths, stage 62, most heroes, artifacts, mail, and plenty of everything.
void Rich(server::AccountStore& store, int account);

}  // namespace tenfold::accounts
