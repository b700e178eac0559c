/*
 * Swaps the rows of a list and shows at most one note, and that only while the list has no rows.
 */
#include "ui/lobby/progression/common/UI_ServerList.h"

#include "engine/scene/ComponentRegistry.h"
#include "framework/Extension.h"

REGISTER_COMPONENT(UI_ServerList);

bool UI_ServerList::Init() {
    if (!UI_Base::Init())
        return false;
    BindObject<Objects>();
    BindObject<Notes>();
    return true;
}

Node& UI_ServerList::Replace(size_t count) {
    // Set before ShowNote, which reads it: with a count above zero all the notes go off.
    _hasRows = count > 0;
    ShowNote(Notes::EmptyObject);
    Node& content = GetObject(Objects::ListContentObject);
    Extension::DestroyChilds(content);
    return content;
}

void UI_ServerList::ShowNote(Notes shown) {
    for (Notes note : EnumValues<Notes>())
        GetObject(note).SetActive(note == shown && !_hasRows);
}
