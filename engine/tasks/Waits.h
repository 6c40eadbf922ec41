#pragma once
// The waits a task can await. Delays count real (unscaled) time in milliseconds; game waits count
// scaled game time in seconds, so slow motion stretches them. Zero or negative waits end at once.
#include <functional>

#include "engine/tasks/Task.h"

namespace eng {

// Ends on the first frame whose unscaled time reaches the start plus ms, never the starting frame.
Task<void> delayMs(int ms);
// Ends on the first frame on which game time minus the start reaches seconds.
Task<void> waitGame(float seconds);
// Ends in the next frame.
Task<void> nextFrame();
// Tests at once, then every ms (every frame when ms <= 0) until the predicate holds.
Task<void> pollUntil(std::function<bool()> predicate, int ms);

} // namespace eng
