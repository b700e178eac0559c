#pragma once

#include "engine/core/Event.h"
#include "engine/scene/System.h"

// The base of the stand-ins for outside services. Like the real ones they never answer inside the call that asked.
class OutsideService : public System {
public:
    void Run(Phase phase) override {
        if (phase == Phase::Update)
            std::exchange(_answers, {}).Raise();
    }

protected:
    // Runs `answer` in the next Update phase, unless the owner has been destroyed by then.
    void Later(const Object* owner, std::function<void()> answer) { _answers.Subscribe(owner, std::move(answer)); }

private:
    Event<> _answers;
};
