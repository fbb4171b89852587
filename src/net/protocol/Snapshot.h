#pragma once

namespace tenfold {
class Json;
}

// Reading an account from the server into the player state. Both throw for a member that is missing or unreadable, or
// that names a row the sheets lack.

namespace tenfold::protocol {

/// The whole account, into a state that the login has just emptied.
void ApplySnapshot(const Json& account);

/// The arena's part of it, which also arrives by itself when a season ends.
void ApplyNewSeason(const Json& season);

}  // namespace tenfold::protocol
