// The hub's texts, languages and fonts.

#include "data/DataManager.h"
#include "engine/core/Log.h"
#include "engine/text/Font.h"
#include "engine/widgets/Localization.h"
#include "framework/Managers.h"
#include "framework/resources/ResourceManager.h"
#include "platform/Device.h"

namespace {

std::string_view FontKey(Define::ELanguage language) {
    using enum Define::ELanguage;
    switch (language) {
    case Japanese: return "NotoSansJP-Regular SDF";
    case SimplifiedChinese: return "NotoSansSC";
    case TraditionalChinese: return "NotoSansTC";
    case French: return "RobotoFR";
    case Spanish: return "RobotoES";
    case Vietnamese: return "NotoSansVI";
    case Indonesian: return "NotoSansID";
    case Thai: return "NotoSansTH";
    // Languages without a case of their own, English among them, share this font.
    default: return "SDSamliphopangcheTTFBasic SDF";
    }
}

} // namespace

void Managers::InitializeLanguage() {
    const std::string_view device = EnumName(World::Get<Device>().Language());
    // The two language enums are matched by the names of their values, so renaming one side alone
    // turns that language into English. This call must come before GetFont below, which reads the
    // language it stores.
    SetLanguage(ParseEnum<Define::ELanguage>(device).value_or(Define::ELanguage::English));
    // At start-up nothing has been filled by code yet, so whatever is in sight follows the device at once.
    World::Get<Localization>().Set(GetText, GetFont());
    Log::Info("[LanguageManager] 기기 언어: {0}, 설정된 언어: {1}", device, EnumName(Language()));
}

std::optional<std::string> Managers::FindText(std::string_view textId) {
    const auto* row = Data().FindText(textId);
    // The row's text is copied into a string of its own; an id without a row gives nullopt and
    // logs nothing.
    return row ? std::optional(std::string(row->In(Language()))) : std::nullopt;
}

std::string Managers::GetText(std::string_view textId) {
    auto text = FindText(textId);
    if (!text)
        Log::Error("Missing text: \"{}\"", textId);
    // FindText tells a missing id from a text that is empty, so just the former is logged, though
    // both end up empty here.
    return std::move(text).value_or("");
}

Font* Managers::GetFont() {
    return Resource().Load<Font>(FontKey(Language()));
}
