#pragma once

#include "host/world/Visual.h"

namespace tenfold {

struct SceneryData;

/// A place of content/models: its ground, its props, and the sky and light of everything in it.
///   <scenery of="Meadow"/>
class Scenery final : public Visual {
 public:
  explicit Scenery(const SceneryData& data) : data_(data) {}

  const SceneryData& Data() const { return data_; }

 private:
  const SceneryData& data_;
};

}  // namespace tenfold
