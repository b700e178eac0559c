/*
 * Turns each way of signing in into one AuthResult. A guest is answered inside the call with the
 * device's id, while both accounts go through SignInWith, whose member pointer picks UserId or
 * Email as the identity.
 */
#include "net/AuthManager.h"

#include "data/Define.h"
#include "engine/scene/World.h"
#include "platform/Device.h"
#include "platform/SignIn.h"

namespace {

// Both accounts log in as the same provider, and differ in what they take for the player's identity.
void SignInWith(SignInProvider& provider, std::string SignInAccount::*identity, AuthManager::Callback callback,
                AuthManager::Failure onFailed) {
    // The callbacks are moved into the handler, because it can run after this function has
    // returned.
    provider.SignIn(nullptr, [identity, callback = std::move(callback),
                              onFailed = std::move(onFailed)](const std::optional<SignInAccount>& account) {
        if (!account) {
            Log::Info("Unsuccessful login");
            if (onFailed)
                onFailed();
        } else if (callback) {
            // The member pointer also tells the two accounts apart: only the one identified by
            // Email sets isWebAccount.
            callback({Define::EProviderType::Google, (*account).*identity, account->IdToken,
                      identity == &SignInAccount::Email});
        }
    });
}

} // namespace

void AuthManager::TryGuestLogin(const Callback& onLoginSucess, const Failure&) {
    if (onLoginSucess)
        onLoginSucess({Define::EProviderType::Guest, World::Get<Device>().UniqueId()});
}

void AuthManager::TryGoogleLogin(const Callback& onLoginSucess, const Failure& onFailed) {
    SignInWith(World::Get<GameServicesSignIn>(), &SignInAccount::UserId, onLoginSucess, onFailed);
}

void AuthManager::TryWebAccountLogin(const Callback& onLoginSucess, const Failure& onFailed) {
    SignInWith(World::Get<WebAccountSignIn>(), &SignInAccount::Email, onLoginSucess, onFailed);
}
