#pragma once

#include "engine/render/DrawList.h"
#include "engine/scene/System.h"

#include <functional>

class Node;
class Renderer;

// Knows the live renderers, and puts their work together into a picture when one is wanted.
class Compositor : public System {
public:
    // Given each frame's picture. While it is empty, nothing is drawn at all.
    std::function<void(const DrawList&)> Present;

    // The world as it stands. The list is valid until the next call.
    const DrawList& Compose();
    // Rises with each picture.
    uint64_t PictureNumber() const { return _pictureNumber; }

    void Add(Renderer& renderer);
    void Remove(Renderer& renderer);
    void Run(Phase phase) override;

private:
    struct Entry {
        // The sort order and then the depth, as one number.
        uint64_t Rank;
        uint64_t ShownAt;
        Renderer* Drawer;
    };

    void Sort();
    bool IsInGroup(const Node& node) const;

    std::vector<Renderer*> _live;
    std::vector<const Node*> _groups;
    std::vector<Entry> _sorted;
    std::vector<Renderer*> _drawers;
    DrawList _list;
    uint64_t _showCount = 0;
    uint64_t _pictureNumber = 0;
};
