#pragma once

// Where screens lie in the sort order that world and canvases share. Everything that a battle draws, its display
// included, stays below POPUPS.
namespace SortOrder {

constexpr int SCENE = 0;
// A popup's own order, from 10 upwards, is counted from here.
constexpr int POPUPS = 1000;
constexpr int TOOL_TIP = 3900;
constexpr int TOAST = 4000;
constexpr int SCENE_CHANGE = 5000;
constexpr int LOADING = 6000;

} // namespace SortOrder
