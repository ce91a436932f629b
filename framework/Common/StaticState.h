#pragma once

/// Keeps the framework's process-wide state from outliving the scene that filled it.
namespace Dunmoral::StaticState {

/// Has `reset` called by every later ResetAll. Any thread may ask, and asking twice is harmless.
void Track(void (*reset)());

void ResetAll();

} // namespace Dunmoral::StaticState
