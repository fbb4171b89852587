#pragma once

#include <glm/vec2.hpp>
#include <string>

namespace tenfold {

// Everything is laid out on a canvas of this size, with its origin at the centre and y up, letter-boxed into the
// window.
inline constexpr float kCanvasWidth = 1280;
inline constexpr float kCanvasHeight = 720;

// One thing that the player did. The mouse and the first finger are the same pointer.
struct InputEvent {
  enum class Kind {
    PointerDown,
    PointerMove,
    PointerUp,
    Wheel,
    Back,
    Text,
    Erase,
    Submit,
    FocusGained,
    FocusLost,
    Close
  };

  Kind kind = Kind::PointerMove;
  glm::vec2 position{0, 0};  // Of the pointer, in canvas units.
  float wheel = 0;           // Notches, positive away from the player.
  std::string text;          // Typed or pasted, in UTF-8.
};

}  // namespace tenfold
