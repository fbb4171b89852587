#pragma once

#include <cstdint>

namespace tenfold {

/// Random taps, drags, typing and back keys, half on a new account and half on a rich one. Now and then it checks that
/// there is a way back to a running stage and that the server agrees with the game. Returns the exit code.
int RunMonkey(int taps, std::uint64_t seed);

}  // namespace tenfold
