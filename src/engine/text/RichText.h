#pragma once

#include "engine/core/Color.h"

#include <string>
#include <vector>

// A text with its tags taken out, and the stretches that they styled. What is not a known tag stays as text.
struct RichText {
    struct Span {
        // Each span begins where the one before it ends.
        size_t End = 0;
        std::optional<Color> Tint;
        // Of the text's own size.
        float Scale = 1;
    };

    static RichText Parse(std::string_view tagged, float fontSize);
    static RichText Plain(std::string_view text) { return {std::string(text), {{text.size()}}}; }

    std::string Text;
    std::vector<Span> Spans;
};
