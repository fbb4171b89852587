#pragma once

#include <string>

#include "core/base/SingleTon.h"

namespace tenfold {

class Label;

/// An on-screen text for developers, silent unless its layout says debug="true".
class DebugMgr final : public SingleTon<DebugMgr> {
 public:
  /// Replaces the text, or adds a line to it.
  void SetText(const std::string& Text, bool _Reset);

  void Bind(Binder& layout) override;

 private:
  bool _Debug = false;
  Ref<Label> _Label;
};

}  // namespace tenfold
