#pragma once

#include <array>

namespace tenfold {

/// The pieces that a hero who is owned already turns into, by its starting awakening.
constexpr int DuplicatePieces(int awaken) {
  constexpr std::array kPieces{10, 15, 25};
  return awaken >= 0 && awaken < std::ssize(kPieces) ? kPieces[awaken] : 0;
}

}  // namespace tenfold
