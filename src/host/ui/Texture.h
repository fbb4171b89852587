#pragma once

namespace tenfold {

struct PictureInfo;

/// A picture asked for at run time, such as a portrait; null for none. It lives as long as the canvas.
using Texture = const PictureInfo*;

}  // namespace tenfold
