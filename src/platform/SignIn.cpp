/*
 * Keeps one made-up account per provider in the ProtectedStore, where a "kept" entry marks a
 * sign-in and the id and token are created on first use. SignIn sets the mark and goes on through
 * Resume, which delivers the account or nothing. SignOut deletes only the mark, so a later sign-in
 * finds the same account again.
 */
#include "platform/SignIn.h"

#include "engine/scene/World.h"
#include "platform/Crypto.h"
#include "platform/Preferences.h"
#include "platform/Settings.h"

namespace {

constexpr size_t USER_ID_BYTES = 10;
constexpr size_t TOKEN_BYTES = 32;

} // namespace

bool SignInProvider::IsSignedIn() const {
    return World::Get<ProtectedStore>().HasKey(Key("kept"));
}

void SignInProvider::SignIn(const Object* owner, Callback callback) {
    // An unsupported provider sets no mark, so Resume reports nothing unless an earlier sign-in
    // was kept.
    if (IsSupported())
        World::Get<ProtectedStore>().SetInt(Key("kept"), 1);
    Resume(owner, std::move(callback));
}

void SignInProvider::Resume(const Object* owner, Callback callback) {
    // The mark is read when this runs, not when Resume is called, so a SignOut in between yields
    // nothing.
    Later(owner, [this, callback] { callback(IsSignedIn() ? std::optional(Account()) : std::nullopt); });
}

void SignInProvider::SignOut() {
    World::Get<ProtectedStore>().DeleteKey(Key("kept"));
}

std::string SignInProvider::Key(std::string_view field) const {
    // With the default client identity, the id of the "web" provider is stored under
    // "duskring-desktop.web.id".
    return fmt::format("{}.{}.{}", Settings::Current().SignInClientId, _name, field);
}

std::string SignInProvider::StoredSecret(std::string_view field, size_t bytes) const {
    auto& store = World::Get<ProtectedStore>();
    if (!store.HasKey(Key(field)))
        store.SetString(Key(field), Crypto::RandomHex(bytes));
    return store.GetString(Key(field));
}

SignInAccount SignInProvider::Account() const {
    const std::string userId = _name + "-" + StoredSecret("id", USER_ID_BYTES);
    return {userId, userId + "@duskring.invalid", StoredSecret("token", TOKEN_BYTES)};
}

void AppleSignIn::Revoke(std::string message) {
    SignOut();
    Later(this, [this, message] { CredentialsRevoked.Raise(message); });
}
