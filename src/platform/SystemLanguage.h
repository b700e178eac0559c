#pragma once

#include "engine/core/Enum.h"

NAMED_ENUM(SystemLanguage, Unknown, Korean, English, Japanese, SimplifiedChinese, TraditionalChinese, French, Spanish,
           Vietnamese, Indonesian, Thai);

// Reads a member's name, or a locale such as "ko", "zh_TW.UTF-8" or "zh-Hant".
SystemLanguage ParseLanguage(std::string_view nameOrLocale);
// The language that the environment asks messages to be in.
SystemLanguage DesktopLanguage();
