/*
 * Runs routines on a component of a persistent node, and turns a routine's wait into a task.
 */
#include "framework/RoutineHost.h"

#include "engine/scene/World.h"

namespace {

struct Host : System {
    Handle<Component> Runner;

    Host() {
        Node& node = Node::Create("[RoutineHost]");
        node.IsPersistent = true;
        Runner = &node.Add<Component>();
    }
};

Routine CoComplete(Wait wait, TaskSource<> source) {
    co_await wait;
    source.Complete();
}

} // namespace

RoutineHandle RoutineHost::StartRoutine(Routine routine) {
    Component* runner = World::Get<Host>().Runner;
    // Once the runner is gone, the routine is not started and the handle is empty.
    return runner ? runner->StartRoutine(std::move(routine)) : RoutineHandle();
}

Task<> RoutineHost::Delay(Wait wait) {
    // The routine's copy of the source completes the task returned here.
    const TaskSource<> source;
    StartRoutine(CoComplete(wait, source));
    return source.GetTask();
}
