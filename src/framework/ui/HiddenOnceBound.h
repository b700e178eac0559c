#pragma once

#include "engine/scene/Component.h"

// Marks a node of a screen's template that starts hidden. Binding finds only shown children, so the node is shown
// while the screens around it bind, and hidden once they have: when it is first shown, which comes after every Init of
// the copy that it is part of, or when a screen made out of sight has bound. It hides itself once only.
// A screen that hides or shows the node itself before then has decided, and the mark gives way; so do the marks inside
// a marked node that hides itself, which the screen fills before it shows that node.
class HiddenOnceBound : public Component {
public:
    void OnCreate() override;
    void OnShow() override;
    void Hide();

private:
    int64_t _createdFrame = -1;
    bool _hasHidden = false;
};
