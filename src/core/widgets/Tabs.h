#pragma once

#include <optional>
#include <span>
#include <string>

#include "host/runtime/Color.h"
#include "host/runtime/Ref.h"

namespace tenfold {

class Button;

/// The sand in which several screens caption the tabs that are off, and a goal's open state.
inline constexpr Color kSandCaption{0.85f, 0.75f, 0.53f, 1};

struct TabSprites {
  std::string on = "Tab_ON";
  std::string off = "Tab_OFF";
  std::optional<Color> offCaption;  // The caption of a tab that is off, if the screen has its own; else the theme's.
};

/// Gives a <tab> its sprite, and its caption the colour that reads on it.
void ShowTab(Button& tab, bool selected, const TabSprites& sprites = {});
/// Selects one of a row of tabs.
void ShowTabs(std::span<const Ref<Button>> tabs, int selected, const TabSprites& sprites = {});

}  // namespace tenfold
