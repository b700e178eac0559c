#pragma once

class Playtest;

// Has the player pick up elite boxes, leaving each alone, until one of that kind is on the screen.
void ShowEliteBoxOfKind(Playtest& game, bool isMimic);
