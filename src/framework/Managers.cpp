#include "framework/Managers.h"

#include "data/DataManager.h"
#include "engine/scene/World.h"
#include "framework/AnalyticsManager.h"
#include "framework/SoundManager.h"
#include "framework/resources/PoolManager.h"
#include "framework/resources/ResourceManager.h"
#include "net/WebManager.h"

namespace {

// A system rather than a component, so that it outlives every node whose last hooks still call on it.
// No constructor here may touch another manager; that is what Start is for.
struct Hub : System {
    AuthManager Auth;
    DataManager Data;
    PoolManager Pool;
    ResourceManager Resource;
    SoundManager Sound;
    AnalyticsManager Analytics;
    WebManager Web;

    std::optional<std::string> Jwt;
    Define::ELanguage Language = Define::ELanguage::English;
};

Node& CreatePersistent(std::string name) {
    Node& node = Node::Create(std::move(name));
    node.IsPersistent = true;
    return node;
}

void Start(Hub& hub) {
    CreatePersistent("@Managers");
    hub.Sound.Init();
    hub.Web.Init();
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
}

std::optional<std::string> Managers::FindText(std::string_view textId) {
    const auto* row = Data().FindText(textId);
    return row ? std::optional(std::string(row->In(Language()))) : std::nullopt;
}

std::string Managers::GetText(std::string_view textId) {
    auto text = FindText(textId);
    if (!text)
        Log::Error("Missing text: \"{}\"", textId);
    return std::move(text).value_or("");
}
