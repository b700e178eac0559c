#include "ui/lobby/title/UI_TitleScene.h"

#include "data/DataManager.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/tween/Tween.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Slider.h"
#include "framework/Managers.h"
#include "framework/resources/ResourceManager.h"
#include "framework/scenes/SceneManagerEx.h"
#include "framework/ui/UIManager.h"
#include "net/WebManager.h"
#include "platform/Device.h"
#include "platform/Preferences.h"
#include "platform/SignIn.h"
#include "state/GameManager.h"
#include "state/GameRewardCount.h"
#include "state/TimeManager.h"
#include "ui/lobby/title/UI_TermsPopup.h"

REGISTER_COMPONENT(UI_TitleScene);

namespace {

// Leaves a new game and no token, whoever played before.
void ResetLocalState() {
    Managers::Game().DeleteSaveFile();
    World::Get<ProtectedStore>().SetString("jwtToken", "");
    Managers::SetJwt("");
    Managers::Game().State() = {};
    Managers::Data().Init();
    Managers::Game().Init();
    Managers::Time().Init();
}

} // namespace

bool UI_TitleScene::Init() {
    if (!UI_Scene::Init())
        return false;
    BindObject<Objects>();
    BindButton<Buttons>();
    BindText<Texts>();
    BindSignIn(Buttons::GooglePlayLoginButton, &AuthManager::TryGoogleLogin);
    BindSignIn(Buttons::GoogleLoginButton, &AuthManager::TryWebAccountLogin);
    BindSignIn(Buttons::GuestLoginButton, &AuthManager::TryGuestLogin);
    BindEvent(
        Buttons::StartButton, [] { Managers::Scene().LoadScene(Define::Scene::LobbyScene); }, Press::Still);
    GetText(Texts::VersionText).SetText(fmt::format("v{}", Device::AppVersion()));
    return true;
}

void UI_TitleScene::OnStart() {
    Managers::Resource().LoadAllAsync(
        *this, "PreLoad", [this](const std::string&, int count, int total) { OnPreloadProgress(count, total); });
    World::Get<AppleSignIn>().CredentialsRevoked.Subscribe(this, [](const std::string& message) {
        Log::Info("Received revoked callback {}", message);
        World::Get<Preferences>().DeleteKey("AppleUserId");
    });
}

// One sign-in at a time, and none after one has let the player in. A provider answers in a later frame: an answer let
// through after another account had been read would give the game that account's token over this one's state.
void UI_TitleScene::BindSignIn(Buttons button,
                               void (AuthManager::*signIn)(const AuthManager::Callback&, const AuthManager::Failure&)) {
    BindEvent(button, [this, signIn] {
        if (std::exchange(_isSigningIn, true))
            return;
        const Handle<UI_TitleScene> screen(this);
        (Managers::Auth().*signIn)(
            [screen](const AuthResult& identity) {
                if (screen)
                    screen->OnLoginSucess(identity);
            },
            [screen] {
                if (screen)
                    screen->_isSigningIn = false;
            });
    });
}

void UI_TitleScene::OnPreloadProgress(int count, int total) {
    Get<Slider>(Objects::Slider).SetValue(total > 0 ? static_cast<float>(count) / static_cast<float>(total) : 1);
    if (count < total)
        return;
    ResetLocalState();
    GetObject(Objects::LoginButtonsGroupObject).SetActive(true);
    GetObject(Objects::UI_TermsObject).SetActive(!UI_TermsPopup::WasAccepted());
}

Task<> UI_TitleScene::OnLoginSucess(AuthResult identity) {
    // The sign-in buttons stay up while the account is read, and a sequence that ends early leaves them ready for
    // another try.
    auto request = Managers::Web().OnLoginSucess(identity);
    const LoginResult result = co_await request;
    if (IsDestroyed())
        co_return;
    if (result != LoginResult::Ready) {
        _isSigningIn = false;
        co_return;
    }
    GameRewardCount::Restore();
    ShowStartButton();
}

void UI_TitleScene::ShowStartButton() {
    GetObject(Objects::LoginButtonsGroupObject).SetActive(false);
    GetObject(Buttons::StartButton).SetActive(true);
    Tween::Fade(GetText(Texts::StartText), 0, 1).SetLoops(Tween::FOREVER, Tween::Loop::Yoyo).SetEase(Ease::InOutCubic);
}
