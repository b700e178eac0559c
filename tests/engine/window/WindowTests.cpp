/*
 * Checks which part of a window the picture fills: 1920 by 960 keeps the middle 540, nine
 * sixteenths of the height.
 */
#include "engine/window/Window.h"

#include <gtest/gtest.h>

TEST(WindowShape, GetsBarsOnlyBeyondThePortraitRange) {
    EXPECT_EQ(Window::PictureArea({540, 960}), (Rect{{0, 0}, {540, 960}}));
    EXPECT_EQ(Window::PictureArea({540, 1170}), (Rect{{0, 0}, {540, 1170}}));
    EXPECT_EQ(Window::PictureArea({1920, 960}), (Rect{{690, 0}, {1230, 960}}));
    EXPECT_EQ(Window::PictureArea({360, 1000}), (Rect{{0, 80}, {360, 920}}));
}
