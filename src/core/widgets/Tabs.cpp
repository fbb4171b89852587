/*
 * Draws tabs as on or off. ShowTabs compares each position with the selected one, so an index such
 * as -1 turns them all off; a tab without a label changes only its sprite.
 */
#include "core/widgets/Tabs.h"

#include "host/ui/Button.h"
#include "host/ui/Label.h"

namespace tenfold {

void ShowTab(Button& tab, bool selected, const TabSprites& sprites) {
  tab.SetSprite(selected ? sprites.on : sprites.off);
  if (Label* caption = tab.Owner().FindBelow<Label>())
    caption->SetColor(selected ? kBlack : sprites.offCaption.value_or(ThemeColor("cream")));
}

void ShowTabs(std::span<const Ref<Button>> tabs, int selected, const TabSprites& sprites) {
  for (int i = 0; i < std::ssize(tabs); ++i) ShowTab(*tabs[i], i == selected, sprites);
}

}  // namespace tenfold
