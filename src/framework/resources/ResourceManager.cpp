/*
 * Loads assets, makes copies of templates and spreads loading over frames. The delayed work runs
 * as routines on RoutineHost and not on the caller, so each routine holds a handle to its owner
 * and tests it after waiting, before it calls back. A copy that Instantiate took from a pool goes
 * back there by way of Destroy.
 */
#include "framework/resources/ResourceManager.h"

#include "engine/core/Log.h"
#include "engine/scene/Template.h"
#include "framework/Managers.h"
#include "framework/RoutineHost.h"
#include "framework/resources/PoolManager.h"

namespace {

// Few enough that the frame is not held up, and enough that a launch is not.
constexpr int ASSETS_PER_FRAME = 96;

Routine CoInNextFrame(Handle<const Object> owner, std::function<void()> action) {
    co_await Wait::Frame();
    if (owner)
        action();
}

Routine CoLoadAll(Handle<const Object> owner, std::string label, ResourceManager::Progress callback) {
    co_await Wait::Frame();
    const auto entries = World::Get<AssetStore>().WithLabel(label);
    const int total = static_cast<int>(entries.size());
    if (total == 0 && owner)
        callback("", 0, 0);
    // The owner is tested again in each pass, because it may go during a wait or a callback.
    for (int count = 1; count <= total && owner; ++count) {
        const std::string& key = entries[count - 1]->key;
        World::Get<AssetStore>().Preload(key);
        callback(key, count, total);
        // With 200 assets the routine waits after the 96th and the 192nd.
        if (count % ASSETS_PER_FRAME == 0)
            co_await Wait::Frame();
    }
}

} // namespace

void ResourceManager::InNextFrame(const Object& owner, std::function<void()> action) {
    RoutineHost::StartRoutine(CoInNextFrame(&owner, std::move(action)));
}

void ResourceManager::LoadAllAsync(const Object& owner, std::string label, Progress callback) {
    RoutineHost::StartRoutine(CoLoadAll(&owner, std::move(label), std::move(callback)));
}

Node* ResourceManager::Instantiate(std::string_view key, Node* parent, bool pooling) {
    const Template* source = Load<Template>(key);
    if (!source) {
        Log::Error("Failed to load template : {}", key);
        return nullptr;
    }
    return pooling ? Managers::Pool().Pop(*source) : source->Instantiate(parent);
}

void ResourceManager::Destroy(Node* node) {
    // The order matters: a destroyed node must be turned away before Push could put it into a
    // pool.
    if (node && !node->IsDestroyed() && !Managers::Pool().Push(*node))
        node->Destroy();
}
