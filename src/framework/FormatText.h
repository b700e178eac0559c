#pragma once

#include "engine/core/Strings.h"
#include "framework/Managers.h"

#include <fmt/core.h>

// The text of that id with "{0}", "{1}", ... filled in. Other braces are left alone, so no translation can throw.
template <class... Args>
std::string FormatText(std::string_view textId, const Args&... args) {
    std::string text = Managers::GetText(textId);
    int index = 0;
    ((text = Strings::ReplaceAll(text, fmt::format("{{{}}}", index++), fmt::format("{}", args))), ...);
    return text;
}
