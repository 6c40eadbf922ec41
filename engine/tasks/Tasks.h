#pragma once
// Everything for writing asynchronous steps: Task, spawn, post, waits, completion sources and
// the combinators.
#include "engine/tasks/CompletionSource.h"
#include "engine/tasks/Task.h"
#include "engine/tasks/TaskScheduler.h"
#include "engine/tasks/Waits.h"
#include "engine/tasks/WhenAll.h"
