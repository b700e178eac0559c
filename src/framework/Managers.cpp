#include "framework/Managers.h"

#include "battle/ObjectManager.h"
#include "data/DataManager.h"
#include "engine/scene/World.h"
#include "engine/widgets/Localization.h"
#include "engine/widgets/TextField.h"
#include "framework/AnalyticsManager.h"
#include "framework/SoundManager.h"
#include "framework/WebViewManager.h"
#include "framework/resources/PoolManager.h"
#include "framework/resources/ResourceManager.h"
#include "framework/scenes/LoadingManager.h"
#include "framework/scenes/SceneManagerEx.h"
#include "framework/ui/UIManager.h"
#include "net/WebManager.h"
#include "platform/Device.h"
#include "state/AchievementManager.h"
#include "state/AdsManager.h"
#include "state/GameManager.h"
#include "state/TimeManager.h"
#include "state/UserUpgradeManager.h"

namespace {

// A system rather than a component, so that it outlives every node whose last hooks still call on it.
// No constructor here may touch another manager; that is what Start is for.
struct Hub : System {
    GameManager Game;
    Handle<TimeManager> Time;
    AdsManager Ads;
    AchievementManager Achievement;
    UserUpgradeManager UserUpgrade;
    AuthManager Auth;
    DataManager Data;
    ObjectManager Objects;
    PoolManager Pool;
    ResourceManager Resource;
    SceneManagerEx Scene;
    SoundManager Sound;
    UIManager UI;
    AnalyticsManager Analytics;
    WebManager Web;
    Handle<LoadingManager> Loading;
    Handle<WebViewManager> WebView;

    std::optional<std::string> Jwt;
    Define::ELanguage Language = Define::ELanguage::English;
};

Node& CreatePersistent(std::string name) {
    Node& node = Node::Create(std::move(name));
    node.IsPersistent = true;
    return node;
}

void ConnectClipboard() {
    Clipboard& clipboard = World::Get<Clipboard>();
    clipboard.Read = [] { return World::Get<Device>().Clipboard(); };
    clipboard.Write = [](std::string_view text) { World::Get<Device>().SetClipboard(std::string(text)); };
}

void Start(Hub& hub) {
    hub.Time = &CreatePersistent("@Managers").Add<TimeManager>();
    hub.Sound.Init();
    hub.Web.Init();
    hub.WebView = &CreatePersistent("WebViewManager").Add<WebViewManager>();
    hub.WebView->Init();
    // The language itself is the device's from each new game on (GameManager::Init).
    World::Get<Localization>().Set(Managers::GetText, nullptr);
    ConnectClipboard();
    hub.Ads.Init();
}

Hub& TheHub() {
    if (Hub* hub = World::Find<Hub>())
        return *hub;
    Hub& hub = World::Install<Hub>();
    Start(hub);
    return hub;
}

} // namespace

GameManager& Managers::Game() {
    return TheHub().Game;
}

TimeManager& Managers::Time() {
    return *TheHub().Time;
}

AdsManager& Managers::Ads() {
    return TheHub().Ads;
}

AchievementManager& Managers::Achievement() {
    return TheHub().Achievement;
}

UserUpgradeManager& Managers::UserUpgrade() {
    return TheHub().UserUpgrade;
}

AuthManager& Managers::Auth() {
    return TheHub().Auth;
}

DataManager& Managers::Data() {
    return TheHub().Data;
}

ObjectManager& Managers::Object() {
    return TheHub().Objects;
}

PoolManager& Managers::Pool() {
    return TheHub().Pool;
}

ResourceManager& Managers::Resource() {
    return TheHub().Resource;
}

// Made at its first use, which comes after the content download that may replace its template. Without the template
// the screen is an empty one, which names its missing parts: the scene change it serves is already under way.
LoadingManager& Managers::Loading() {
    Handle<LoadingManager>& loading = TheHub().Loading;
    if (!loading) {
        Node* node = Resource().Instantiate("LoadingManager");
        Node& screen = node ? *node : CreatePersistent("LoadingManager");
        screen.IsPersistent = true;
        loading = &screen.GetOrAdd<LoadingManager>();
    }
    return *loading;
}

SceneManagerEx& Managers::Scene() {
    return TheHub().Scene;
}

UIManager& Managers::UI() {
    return TheHub().UI;
}

SoundManager& Managers::Sound() {
    return TheHub().Sound;
}

AnalyticsManager& Managers::Analytics() {
    return TheHub().Analytics;
}

WebManager& Managers::Web() {
    return TheHub().Web;
}

WebViewManager& Managers::WebView() {
    return *TheHub().WebView;
}

void Managers::Init() {
    TheHub();
}

void Managers::Clear() {
    Sound().Clear();
    Scene().Clear();
    UI().Clear();
    Pool().Clear();
    Object().Clear();
}

const std::optional<std::string>& Managers::Jwt() {
    return TheHub().Jwt;
}

void Managers::SetJwt(std::optional<std::string> token) {
    TheHub().Jwt = std::move(token);
}

Define::ELanguage Managers::Language() {
    return TheHub().Language;
}

void Managers::SetLanguage(Define::ELanguage language) {
    TheHub().Language = language;
    UI().RefreshAllOpenUIPanelsFonts();
}
