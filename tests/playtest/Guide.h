#pragma once

namespace tenfold {

class Session;

/// Plays on as a newcomer would while a tutorial is shown: at most one tap, on a box or summon in front of the
/// overlay, else where the hand points, else on the guide's words. False, with nothing done, while none is shown.
bool FollowTutorial(Session& session);

}  // namespace tenfold
