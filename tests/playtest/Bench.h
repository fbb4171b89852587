#pragma once

namespace tenfold {

/// Measures a full party's stage fight, drawn and undrawn, and the memory over many stage loads. Returns the exit code.
int RunBench();

}  // namespace tenfold
