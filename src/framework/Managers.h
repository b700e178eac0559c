#pragma once

#include <optional>
#include <string>
#include <string_view>

class AchievementManager;
class AdsManager;
class AnalyticsManager;
class AuthManager;
class DataManager;
class Font;
class GameManager;
class LoadingManager;
class ObjectManager;
class PoolManager;
class ResourceManager;
class SceneManagerEx;
class SoundManager;
class TimeManager;
class UIManager;
class UserUpgradeManager;
class WebManager;
class WebViewManager;

namespace Define {
enum class ELanguage : int;
}

// The hub through which every class reaches every service. It starts at its first use and lasts as long as the
// world. Include the header of each manager that you use.
class Managers {
public:
    static GameManager& Game();
    static ObjectManager& Object();
    static TimeManager& Time();
    static AdsManager& Ads();
    static AchievementManager& Achievement();
    static UserUpgradeManager& UserUpgrade();
    static AuthManager& Auth();
    static LoadingManager& Loading();
    static DataManager& Data();
    static PoolManager& Pool();
    static ResourceManager& Resource();
    static SceneManagerEx& Scene();
    static SoundManager& Sound();
    static UIManager& UI();
    static WebManager& Web();
    static AnalyticsManager& Analytics();
    static WebViewManager& WebView();

    // Starts the hub if it has not started.
    static void Init();
    // Resets the services that belong to a scene. Runs just before a scene load.
    static void Clear();

    // The game server's bearer token: nothing before the first sign-in, empty after signing out. Never log it.
    static const std::optional<std::string>& Jwt();
    static void SetJwt(std::optional<std::string> token);

    // The language lives in memory only. Setting it gives the open screens' bound texts its font at once; their words
    // follow as each screen fills them again.
    static Define::ELanguage Language();
    static void SetLanguage(Define::ELanguage language);
    // Takes the device's language. Each new game does, so a language chosen in the game lasts until the next title.
    static void InitializeLanguage();

    // The text in the current language. A missing id is logged and gives the empty text, never the id.
    static std::string GetText(std::string_view textId);
    // For callers that have a fallback of their own.
    static std::optional<std::string> FindText(std::string_view textId);
    static Font* GetFont();
};
