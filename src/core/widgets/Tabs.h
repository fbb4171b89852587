#pragma once

#include <span>

#include "host/runtime/Ref.h"

namespace tenfold {

class Button;

/// Gives a <tab> the sprite "Tab_ON" or "Tab_OFF", and its caption the colour that reads on it.
void ShowTab(Button& tab, bool selected);
/// Selects one of a row of tabs.
void ShowTabs(std::span<const Ref<Button>> tabs, int selected);

}  // namespace tenfold
