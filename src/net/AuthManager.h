#pragma once

#include <functional>
#include <string>

namespace Define {
enum class EProviderType : int;
}

// Who a sign-in provider says the player is. WebManager::OnLoginSucess takes it to the game server.
struct AuthResult {
    Define::EProviderType providerType{};
    std::string uniqueId;
    // The provider's proof of the identity; empty for a guest.
    std::string token;
    // Its login checks the game's version whatever the outcome; the others do so only once they are let in.
    bool isWebAccount = false;
};

// The three ways to sign in. The callback runs only on success: for a guest at once, else in a later frame, so it
// must hold its screen by a Handle.
class AuthManager {
public:
    using Callback = std::function<void(const AuthResult&)>;

    void TryGuestLogin(const Callback& onLoginSucess);
    // The game-services account.
    void TryGoogleLogin(const Callback& onLoginSucess);
    void TryWebAccountLogin(const Callback& onLoginSucess);
};
