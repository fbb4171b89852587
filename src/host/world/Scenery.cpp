/*
 * Makes a Scenery from a layout element, checking the name first so that the node reports an
 * unknown one before the library would throw.
 */
#include "host/world/Scenery.h"

#include "host/runtime/markup/Loader.h"
#include "host/world/ModelLibrary.h"

namespace tenfold {
namespace {

const LayoutTag kSceneryTag("scenery", [](LayoutNode& node) {
  ModelLibrary& library = ModelLibrary::Shipped();
  const auto name = node.Require<std::string>("of");
  if (!library.Has(ModelLibrary::Kind::kScenery, name)) node.Fail("names the unknown scenery " + name);
  node.Add<Scenery>(library.GetScenery(name));
});

}  // namespace
}  // namespace tenfold
