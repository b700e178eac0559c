/*
 * Keeps one list of components for each hook, and a queue of those still waiting for OnStart. A
 * component remembers its index in each list, so that removal needs no search. Run empties the
 * queue before it calls a hook.
 */
#include "engine/scene/HookLists.h"

#include "engine/core/Log.h"
#include "engine/scene/Prefetch.h"

void HookLists::Add(Component& component) {
    if (!component._isStarted) {
        _starting.emplace_back(&component);
        return;
    }
    // An index of 0 or more means the component is already listed, so a repeated Add is harmless.
    for (int hook = 0; hook < Component::HOOK_COUNT; ++hook) {
        if (component._usesHook[hook] && component._hookIndex[hook] < 0) {
            component._hookIndex[hook] = static_cast<int>(_lists[hook].size());
            _lists[hook].push_back(&component);
        }
    }
}

void HookLists::Remove(Component& component) {
    for (int hook = 0; hook < Component::HOOK_COUNT; ++hook)
        if (const int index = std::exchange(component._hookIndex[hook], -1); index >= 0)
            _lists[hook][index] = nullptr;
}

void HookLists::RunStarts() {
    // An OnStart may show more components, which land in the emptied queue and start in the next
    // round.
    while (!_starting.empty()) {
        for (Component* component : std::exchange(_starting, {})) {
            if (!component || !component->_isShown || component->_isStarted)
                continue;
            // Must come before Add, which would otherwise queue the component again.
            component->_isStarted = true;
            Add(*component);
            Log::Guard(component->GetNode().Name(), [component] { component->OnStart(); });
        }
    }
}

void HookLists::Run(Component::Hook hook, void (Component::*method)()) {
    RunStarts();
    std::vector<Component*>& list = _lists[hook];
    // The count is fixed here, so components added by a hook wait for the next run.
    for (size_t i = 0, count = list.size(); i < count; ++i) {
        PrefetchAhead(list, i);
        if (Component* component = list[i])
            Log::Guard(component->GetNode().Name(), [&] { (component->*method)(); });
    }

    if (std::erase(list, nullptr) == 0)
        return;
    // Closing the gaps moved components forward, so their remembered indices are written anew.
    for (size_t i = 0; i < list.size(); ++i)
        list[i]->_hookIndex[hook] = static_cast<int>(i);
}
