#pragma once

#include "engine/assets/AssetStore.h"
#include "engine/scene/World.h"

#include <functional>

// Assets by key, and copies of templates, pooled or not.
class ResourceManager {
public:
    using Progress = std::function<void(const std::string& key, int loadCount, int totalCount)>;

    // Null for an unknown key or an asset of another kind. A sprite is also found without its ".sprite".
    template <class T>
    T* Load(std::string_view key) {
        AssetStore& store = World::Get<AssetStore>();
        T* asset = store.Get<T>(key);
        return asset || T::TYPE != "sprite" ? asset : store.Get<T>(std::string(key) + ".sprite");
    }

    // Calls back in the next frame, if `owner` still lives, with what Load gives.
    template <class T>
    void LoadAsync(const Object& owner, std::string key, std::function<void(T*)> callback) {
        InNextFrame(owner, [this, key = std::move(key), callback = std::move(callback)] { callback(Load<T>(key)); });
    }

    // Reads every asset of the label into memory over the next frames and reports each, for as long as `owner`
    // lives. A label without assets reports once, with 0 of 0.
    void LoadAllAsync(const Object& owner, std::string label, Progress callback);

    // Logs and gives null for an unknown key. A pooled copy lies under its pool's root, whatever `parent` says.
    Node* Instantiate(std::string_view key, Node* parent = nullptr, bool pooling = false);
    // Gives the node back to its pool, or destroys it if it has none. Null is ignored.
    void Destroy(Node* node);

private:
    static void InNextFrame(const Object& owner, std::function<void()> action);
};
