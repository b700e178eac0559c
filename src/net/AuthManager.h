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

// The three ways to sign in. One of the callbacks runs: for a guest at once and always the first, else in a later
// frame, so they must hold their screen by a Handle.
class AuthManager {
public:
    using Callback = std::function<void(const AuthResult&)>;
    using Failure = std::function<void()>;

    void TryGuestLogin(const Callback& onLoginSucess, const Failure& onFailed = {});
    // The game-services account.
    void TryGoogleLogin(const Callback& onLoginSucess, const Failure& onFailed = {});
    void TryWebAccountLogin(const Callback& onLoginSucess, const Failure& onFailed = {});
};
