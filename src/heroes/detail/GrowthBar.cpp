/*
 * Draws one growth step as an item icon, a gauge, a count and a button sprite. Show and ShowMax
 * both end in Draw, which leaves the title alone; SetTitle sets that separately.
 */
#include "heroes/detail/GrowthBar.h"

#include "host/platform/Format.h"
#include "host/runtime/markup/Binder.h"
#include "host/ui/Button.h"
#include "host/ui/Gauge.h"
#include "host/ui/Label.h"
#include "player/state/PlayerMgr.h"

namespace tenfold {
namespace {

const LayoutClass<GrowthBar> kGrowthBar("GrowthBar");

}  // namespace

void GrowthBar::Bind(Binder& layout) {
  layout.Field("item", item_);
  layout.Field("_Label", _Label);
  layout.Field("_Value", _Value);
  layout.Field("_Button", _Button);
  layout.Field("_Slider", _Slider);
}

void GrowthBar::Show(int item, double cost, bool singlePrecision, std::string_view on, std::string_view off) {
  const double held = PlayerMgr::Instance()->GetResource(item);
  // The two tests differ just below the full cost: a share of 0.9999999999 becomes 1 as a float
  // and lights the button, but stays short as a double. The division needs a cost above zero.
  const bool affordable = singlePrecision ? static_cast<float>(held / cost) >= 1 : held / cost >= 1;
  Draw(item, static_cast<float>(held / cost), Format("{0}/{1}", held, cost), affordable ? on : off);
}

void GrowthBar::SetTitle(std::string title) { _Label->SetText(std::move(title)); }

void GrowthBar::ShowMax(int item, std::string_view off) { Draw(item, 1, "MAX", off); }

void GrowthBar::Draw(int item, float progress, std::string count, std::string_view look) {
  item_->SetSprite(Format("Item{0}", item));
  _Slider->SetValue(progress);
  _Value->SetText(std::move(count));
  _Button->SetSprite(look);
}

}  // namespace tenfold
