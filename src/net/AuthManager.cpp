#include "net/AuthManager.h"

#include "data/Define.h"
#include "engine/scene/World.h"
#include "platform/Device.h"
#include "platform/SignIn.h"

namespace {

// Both accounts log in as the same provider, and differ in what they take for the player's identity.
void SignInWith(SignInProvider& provider, std::string SignInAccount::*identity, AuthManager::Callback callback) {
    provider.SignIn(nullptr, [identity, callback = std::move(callback)](const std::optional<SignInAccount>& account) {
        if (!account)
            Log::Info("Unsuccessful login");
        else if (callback)
            callback({Define::EProviderType::Google, (*account).*identity, account->IdToken,
                      identity == &SignInAccount::Email});
    });
}

} // namespace

void AuthManager::TryGuestLogin(const Callback& onLoginSucess) {
    if (onLoginSucess)
        onLoginSucess({Define::EProviderType::Guest, World::Get<Device>().UniqueId()});
}

void AuthManager::TryGoogleLogin(const Callback& onLoginSucess) {
    SignInWith(World::Get<GameServicesSignIn>(), &SignInAccount::UserId, onLoginSucess);
}

void AuthManager::TryWebAccountLogin(const Callback& onLoginSucess) {
    SignInWith(World::Get<WebAccountSignIn>(), &SignInAccount::Email, onLoginSucess);
}
