#pragma once

// Smooth gradient noise in [0, 1], the same on every run. It is 0.5 at whole coordinates.
float PerlinNoise(float x, float y);
