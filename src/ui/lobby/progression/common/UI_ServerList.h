#pragma once

#include "framework/ui/UI_Base.h"

// A list whose rows come from the server. While it has none it says why: it is waiting, has failed, or is empty.
// Rows that it has stay until an answer replaces them.
class UI_ServerList : public UI_Base {
public:
    bool Init() override;

    void ShowWaiting() { ShowNote(Notes::WaitingObject); }
    void ShowFailure() { ShowNote(Notes::FailureObject); }
    // Removes the rows, and gives the node under which the caller makes `count` new ones.
    Node& Replace(size_t count);

private:
    NESTED_ENUM(Objects, ListContentObject);
    NESTED_ENUM(Notes, WaitingObject, FailureObject, EmptyObject);

    void ShowNote(Notes shown);

    bool _hasRows = false;
};
