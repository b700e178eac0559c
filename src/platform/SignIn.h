#pragma once

#include "platform/OutsideService.h"

#include <optional>

struct SignInAccount {
    std::string UserId;
    std::string Email;
    // Proves the account to the game server. Never logged.
    std::string IdToken;
};

// An account provider. The desktop has no real ones, so each stand-in makes up one account for each data folder and
// client identity, and signs in to that same account every time.
class SignInProvider : public OutsideService {
public:
    // Gets nothing when the sign-in failed.
    using Callback = std::function<void(const std::optional<SignInAccount>&)>;

    virtual bool IsSupported() const { return true; }
    bool IsSignedIn() const;

    // The sign-in is kept, across launches too, until SignOut.
    void SignIn(const Object* owner, Callback callback);
    // Gives the account of a kept sign-in.
    void Resume(const Object* owner, Callback callback);
    void SignOut();

protected:
    explicit SignInProvider(std::string name) : _name(std::move(name)) {}

private:
    std::string Key(std::string_view field) const;
    std::string StoredSecret(std::string_view field, size_t bytes) const;
    SignInAccount Account() const;

    std::string _name;
};

class GameServicesSignIn : public SignInProvider {
public:
    GameServicesSignIn() : SignInProvider("player") {}
};

class WebAccountSignIn : public SignInProvider {
public:
    WebAccountSignIn() : SignInProvider("web") {}
};

class AppleSignIn : public SignInProvider {
public:
    AppleSignIn() : SignInProvider("apple") {}

    bool IsSupported() const override { return IsAvailable; }
    // What happens when the player withdraws the game's access at the provider.
    void Revoke(std::string message);

    // Off, as on every device that is not the provider's own.
    bool IsAvailable = false;
    Event<const std::string&> CredentialsRevoked;
};
