#include "host/ui/Panel.h"

#include <algorithm>

#include "host/runtime/markup/Loader.h"

namespace tenfold {
namespace {

const LayoutTag kPanelTag("panel", [](LayoutNode& node) {
  Panel& panel = node.Add<Panel>();
  panel.ReadAttributes(node);
  if (int depth = 0; node.Read("depth", depth)) panel.SetDepth(depth);
  node.Read("clip", panel.clips);
});

const LayoutTag kPinTag("pin", [](LayoutNode& node) { node.Add<Pin>().ReadAttributes(node); });

const LayoutTag kInsetTag("inset", [](LayoutNode& node) {
  node.Add<Inset>().ReadAttributes(node);
  node.Owner().layer = "UI";
});

std::vector<const Panel*>& LayeredPanels() {
  static std::vector<const Panel*> panels;
  return panels;
}

}  // namespace

Panel::~Panel() {
  if (depth_) std::erase(LayeredPanels(), this);
}

const std::vector<const Panel*>& Panel::Layered() { return LayeredPanels(); }

void Panel::SetDepth(int depth) {
  if (!depth_) LayeredPanels().push_back(this);
  depth_ = depth;
}

void Panel::OnEnable() {
  static std::uint64_t panelsShown = 0;
  showOrder_ = ++panelsShown;
}

}  // namespace tenfold
