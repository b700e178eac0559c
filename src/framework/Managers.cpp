#include "framework/Managers.h"

#include "data/DataManager.h"
#include "engine/scene/World.h"
#include "engine/widgets/TextField.h"
#include "framework/AnalyticsManager.h"
#include "framework/SoundManager.h"
#include "framework/resources/PoolManager.h"
#include "framework/resources/ResourceManager.h"
#include "framework/scenes/LoadingManager.h"
#include "framework/scenes/SceneManagerEx.h"
#include "framework/ui/UIManager.h"
#include "net/WebManager.h"
#include "platform/Device.h"

namespace {

// A system rather than a component, so that it outlives every node whose last hooks still call on it.
// No constructor here may touch another manager; that is what Start is for.
struct Hub : System {
    AuthManager Auth;
    DataManager Data;
    PoolManager Pool;
    ResourceManager Resource;
    SceneManagerEx Scene;
    SoundManager Sound;
    UIManager UI;
    AnalyticsManager Analytics;
    WebManager Web;
    Handle<LoadingManager> Loading;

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
    CreatePersistent("@Managers");
    hub.Sound.Init();
    hub.Web.Init();
    Managers::InitializeLanguage();
    ConnectClipboard();
}

Hub& TheHub() {
    if (Hub* hub = World::Find<Hub>())
        return *hub;
    Hub& hub = World::Install<Hub>();
    Start(hub);
    return hub;
}

} // namespace

AuthManager& Managers::Auth() {
    return TheHub().Auth;
}

DataManager& Managers::Data() {
    return TheHub().Data;
}

PoolManager& Managers::Pool() {
    return TheHub().Pool;
}

ResourceManager& Managers::Resource() {
    return TheHub().Resource;
}

// Made at its first use, which comes after the content download that may replace its template.
LoadingManager& Managers::Loading() {
    Handle<LoadingManager>& loading = TheHub().Loading;
    if (Node* node = loading ? nullptr : Resource().Instantiate("LoadingManager")) {
        node->IsPersistent = true;
        loading = &node->GetOrAdd<LoadingManager>();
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

void Managers::Init() {
    TheHub();
}

void Managers::Clear() {
    Sound().Clear();
    Scene().Clear();
    UI().Clear();
    Pool().Clear();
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
