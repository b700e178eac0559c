#pragma once

#include "framework/ui/UI_Base.h"

#include <memory>

class Character;

// One character in the roster's grid. A tap shows it on the screen that the cell is part of.
class UI_CharacterItem : public UI_Base {
public:
    bool Init() override;
    void SetInfo(std::shared_ptr<Character> character) { _character = std::move(character); }
    void Refresh();

private:
    NESTED_ENUM(Objects, SelectObject, EquipedObject, LockObject);
    NESTED_ENUM(Texts, CharacterLevelValueText);
    NESTED_ENUM(Images, CharacterImage, IsCharacterImage);

    void OnClickCharacterItem();

    std::shared_ptr<Character> _character;
};
