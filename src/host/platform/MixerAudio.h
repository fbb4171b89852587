#pragma once

#include <memory>

#include "host/platform/Audio.h"

namespace tenfold {

// The built sounds on the default audio device, or silence where there is none. One tune is heard at a time.
std::unique_ptr<Audio> OpenAudio();

}  // namespace tenfold
