/*
 * Turns a language name or locale into a SystemLanguage, and finds the desktop's language by
 * giving the first non-empty environment variable to the same parser.
 */
#include "platform/SystemLanguage.h"

#include "engine/core/Strings.h"

#include <cstdlib>

SystemLanguage ParseLanguage(std::string_view nameOrLocale) {
    using enum SystemLanguage;
    // The first match wins.
    static constexpr std::pair<std::string_view, SystemLanguage> LOCALES[] = {
        {"ko", Korean},
        {"en", English},
        {"ja", Japanese},
        {"zh_hant", TraditionalChinese},
        {"zh_tw", TraditionalChinese},
        {"zh_hk", TraditionalChinese},
        {"zh_mo", TraditionalChinese},
        {"zh", SimplifiedChinese},
        {"fr", French},
        {"es", Spanish},
        {"vi", Vietnamese},
        {"id", Indonesian},
        {"th", Thai},
    };
    if (const auto named = ParseEnum<SystemLanguage>(nameOrLocale))
        return *named;
    // Drops the encoding, the modifier and the later entries of a LANGUAGE list: "zh_TW.UTF-8"
    // becomes "zh_TW", and "fr:en" becomes "fr".
    const auto name = nameOrLocale.substr(0, nameOrLocale.find_first_of(".@:"));
    // The added underscore lets a prefix match whole parts only: "zh-Hant" becomes "zh_hant_" and
    // matches, while "eng" becomes "eng_", which does not start with "en_".
    const std::string locale = Strings::ReplaceAll(Strings::ToLower(name), "-", "_") + "_";
    for (const auto& [prefix, language] : LOCALES)
        if (locale.starts_with(std::string(prefix) + "_"))
            return language;
    return Unknown;
}

SystemLanguage DesktopLanguage() {
    // The first variable with a value decides, even if its language turns out to be Unknown.
    for (const char* variable : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"})
        if (const char* value = std::getenv(variable); value && *value)
            return ParseLanguage(value);
    return SystemLanguage::Unknown;
}
