#pragma once

#include "engine/core/Random.h"

#include <string>

// Damages texts, the same way for the same seed. Half the time it only swaps values for awkward ones, so that the text
// stays well formed and gets past the parser to the code that uses it.
class Mutator {
public:
    explicit Mutator(uint64_t seed) : _random(seed) {}

    std::string Mutate(std::string text);

    bool OneIn(int cases) { return _random.Range(0, cases) == 0; }
    size_t Below(size_t end) { return _random.Range(0, static_cast<int>(end)); }
    template <class List>
    const auto& Pick(const List& list) {
        return *std::next(std::begin(list), Below(std::size(list)));
    }

private:
    void SwapValue(std::string& text);
    void DamageBytes(std::string& text);

    RandomStream _random;
};
