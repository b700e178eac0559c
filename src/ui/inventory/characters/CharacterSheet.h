#pragma once

#include "framework/ui/UI_Base.h"

class Character;

// All there is to read about one character: portrait, stars, stats, skills, profile, and what its levels and stars
// bring.
class CharacterSheet : public UI_Base {
public:
    void Show(const Character& character);

private:
    void ShowProfile(const Character& character);
    void ShowLevelEffects(const Character& character);
    void ShowStars(const Character& character);

    Label& Text(std::string_view name);
    // The child "<name>_<number>".
    Node& Numbered(std::string_view name, int number);
};
