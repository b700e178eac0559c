/*
 * Keeps one account id under a single preference key, which Begin overwrites, IsUnconfirmed
 * compares and ConfirmWhenAnswered deletes.
 */
#include "net/FirstUpload.h"

#include "engine/scene/World.h"
#include "platform/Preferences.h"

namespace {

constexpr std::string_view MARK = "FirstUploadUnconfirmed";

} // namespace

void FirstUpload::Begin(const std::optional<std::string>& account) {
    if (account && !account->empty())
        World::Get<Preferences>().SetString(MARK, *account);
}

bool FirstUpload::IsUnconfirmed(const std::optional<std::string>& account) {
    return account && !account->empty() && World::Get<Preferences>().GetString(MARK) == *account;
}

Task<> FirstUpload::ConfirmWhenAnswered(std::optional<std::string> account, std::vector<Task<Reply>> creates) {
    for (const Task<Reply>& create : creates) {
        const Reply reply = co_await create;
        // One failed create is enough to keep the mark.
        if (!reply.Succeeded())
            co_return;
    }
    // Begin may have marked another account during the wait, and that mark must stay.
    if (IsUnconfirmed(account))
        World::Get<Preferences>().DeleteKey(MARK);
}
