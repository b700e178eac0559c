#pragma once

#include "data/Define.h"
#include "engine/scene/Node.h"

// The base of everything that lives in the arena: creatures, skills, projectiles, drops and the safe area.
class BaseController : public Component {
public:
    Define::ObjectType ObjectType{};

    // Runs when the object is created. This base gives true only the first time.
    virtual bool Init() { return !std::exchange(_init, true); }

    Vec2 Position() const { return GetNode().Position(); }
    void SetPosition(Vec2 position) { GetNode().SetPosition(position); }

    void OnCreate() override { Init(); }

private:
    template <class T>
    friend class Roster;

    bool _init = false;
    size_t _rosterIndex = 0;
};
