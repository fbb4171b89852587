/*
 * Registers the tags for panels, pins and insets, and keeps the shared list of panels that have a
 * depth. A panel joins the list at its first SetDepth() and leaves it when destroyed, so no
 * pointer in it outlives its panel.
 */
#include "host/ui/Panel.h"

#include <algorithm>

#include "host/runtime/markup/Loader.h"

namespace tenfold {
namespace {

const LayoutTag kPanelTag("panel", [](LayoutNode& node) {
  Panel& panel = node.Add<Panel>();
  panel.ReadAttributes(node);
  // No attribute is not the same as depth 0: such a panel stays out of the layered list.
  if (int depth = 0; node.Read("depth", depth)) panel.SetDepth(depth);
  if (bool clips = false; node.Read("clip", clips)) panel.SetClips(clips);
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
  if (!depth_) return;
  std::erase(LayeredPanels(), this);
  Object::MarkRelayered();
}

const std::vector<const Panel*>& Panel::Layered() { return LayeredPanels(); }

void Panel::SetDepth(int depth) {
  if (!depth_) LayeredPanels().push_back(this);
  depth_ = depth;
  Owner().SetBeginsLayer(true);
  MarkAltered();
}

void Panel::SetClips(bool value) { Alter(clips_, value); }

void Panel::SetClipOffset(glm::vec2 value) { Alter(clipOffset_, value); }

void Panel::OnEnable() {
  // Shared by all panels, so one that is enabled again gets the highest number.
  static std::uint64_t panelsShown = 0;
  showOrder_ = ++panelsShown;
}

}  // namespace tenfold
