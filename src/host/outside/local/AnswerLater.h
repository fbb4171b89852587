#pragma once

#include "host/runtime/Callback.h"

namespace tenfold {

// Runs on the next frame, whatever the scene and the time scale, as an answer from outside would.
void AnswerLater(Action answer);

}  // namespace tenfold
