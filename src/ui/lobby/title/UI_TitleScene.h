#pragma once

#include "engine/core/Task.h"
#include "framework/ui/UI_Scene.h"
#include "net/AuthManager.h"

// Loads the content, empties the local state, signs the player in and then offers the way to the lobby. The server
// holds the account, so every launch signs in again.
class UI_TitleScene : public UI_Scene {
public:
    bool Init() override;
    void OnStart() override;

private:
    NESTED_ENUM(Objects, Slider, LoginButtonsGroupObject, UI_TermsObject);
    NESTED_ENUM(Buttons, StartButton, GoogleLoginButton, GuestLoginButton, GooglePlayLoginButton);
    NESTED_ENUM(Texts, StartText, VersionText);

    void BindSignIn(Buttons button,
                    void (AuthManager::*signIn)(const AuthManager::Callback&, const AuthManager::Failure&));
    void OnPreloadProgress(int count, int total);
    Task<> OnLoginSucess(AuthResult identity);
    void ShowStartButton();

    // From a press until its sign-in has failed; for good once one has succeeded.
    bool _isSigningIn = false;
};
