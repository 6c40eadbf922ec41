#pragma once
// Routines: tasks that belong to a component. One stops for good (never resumes, awaiters get
// TaskCanceled) once the component is disabled, its object deactivated or it is destroyed.
#include "engine/scene/Component.h"
#include "engine/tasks/Task.h"

namespace eng {

template <class T>
void startRoutine(const Component& owner, const Task<T>& task) {
    spawn(task, owner.activeToken());
}

} // namespace eng
