// Signing in, the player's profile, and the version check.

#include "server/Mailbox.h"
#include "server/Records.h"
#include "server/Secrets.h"

namespace server {
namespace {

constexpr int MAX_NAME_LETTERS = 16;

// What the server keeps of the client's account record. The name is fixed at creation and the passes are the
// operator's to give, so a running game cannot overwrite either.
const Shape PROFILE = {
    {Kind::Int32,
     {"userLevel", "stamina", "diamond", "soul", "JoystickType", "commonGachaOpenCount", "advancedGachaOpenCount",
      "fastRewardCount", "offlineRewardCount", "totalMonsterKillCount", "totalEliteKillCount", "totalBossKillCount"}},
    {Kind::Int64, {"gold"}},
    {Kind::Float, {"userTotalExp", "userLevelMaxExp"}},
    {Kind::Flag, {"isLevelup", "BGMOn", "EffectSoundOn", "pushAgreed"}},
};

// Copies just the PROFILE members that the body holds, so unknown members, and a name or pass sent
// by the client, are dropped. Absent members stay absent instead of becoming zero, which lets
// UpdatePlayer merge the result into the stored profile.
std::string ProfileOf(const Json& body) {
    CheckShape(body, PROFILE);
    Json profile = Json::object();
    for (const auto& [kind, names] : PROFILE)
        for (const char* name : names)
            if (body.contains(name))
                profile[name] = body[name];
    return profile.dump();
}

// Needs call.account to name an existing row: Login sets it first, and for the routes that are not
// public Api::Authenticate has found it. An account without a player gives an empty userName and
// both consents as false.
Json AccountRecord(const Call& call) {
    auto account = call.db.Query("SELECT * FROM accounts WHERE id = ?", call.account);
    account.executeStep();
    const std::string uuid = account.getColumn("uuid").getString();
    const std::string name = account.getColumn("name").getString();

    // Later updates win: the passes go over the profile, and the server's own members below go
    // over both.
    Json record = Json::parse(account.getColumn("profile").getString());
    record.update(Json::parse(account.getColumn("passes").getString()));
    // The client never sends the two required consents, but no player gets created without giving them.
    record.update({{"success", true},
                   {"IsBanned", false},
                   {"jwt", call.tokens.Issue(uuid, call.now)},
                   {"gameUserUuid", uuid},
                   {"accountDbId", call.account},
                   {"userName", name},
                   {"termsAgreed", !name.empty()},
                   {"privacyAgreed", !name.empty()}});
    return record;
}

// A guest's device id is its only secret, so identities are stored as hashes, like the providers' tokens.
Json Login(Call& call, const std::string& provider) {
    CheckShape(call.body, {{Kind::Text, {"userId", "token"}}});
    const bool isGuest = provider == "guest";
    const std::string userId = TextOf(call.body, "userId");
    // A guest's token is ignored, so its proof depends on the device id alone and is the same at
    // every login.
    const std::string token = isGuest ? "" : TextOf(call.body, "token");
    if (userId.empty())
        throw Refusal(400, "userId must not be empty.");
    if (!isGuest && token.empty())
        throw Refusal(401, "The provider's token is missing.");

    // The provider is part of the hash, so one userId at "google" and at "apple" makes two
    // accounts. The proof includes the identity, so equal tokens of two accounts give different
    // hashes.
    const std::string identity = Sha256(provider + ":" + userId);
    const std::string proof = Sha256(identity + ":" + token);
    // The first login creates the account and ties it to the token it brought. Later logins must
    // bring the same token to pass the comparison below.
    if (call.db.Text("SELECT id FROM accounts WHERE identity_hash = ?", identity).empty())
        call.db.Run("INSERT INTO accounts (uuid, identity_hash, proof_hash) VALUES (?, ?, ?)",
                    RandomUuid(call.randomHex), identity, proof);

    auto account = call.db.Query("SELECT id, proof_hash, ban_reason FROM accounts WHERE identity_hash = ?", identity);
    account.executeStep();
    if (!SameSecret(account.getColumn("proof_hash").getString(), proof))
        throw Refusal(401, "The provider's token does not belong to this account.");
    // Looked at after the proof, so the reason is told only to a caller who holds the account's
    // token. This is a normal answer with status 200, while Authenticate answers a banned account
    // with 403.
    if (const auto reason = account.getColumn("ban_reason"); !reason.isNull())
        return {{"success", false}, {"IsBanned", true}, {"errorMessage", reason.getString()}};
    // Login routes are public, so call.account is 0 until here, and AccountRecord reads its row by
    // it.
    call.account = account.getColumn("id").getInt64();
    return AccountRecord(call);
}

// Counts code points, not bytes: UTF-8 continuation bytes look like 10xxxxxx and are skipped, so a
// two-letter name with one accented letter may take 3 bytes but counts as 2. An empty name fails
// like one of spaces only, since neither has a character other than a space.
bool IsValidName(const std::string& name) {
    const auto startsLetter = [](unsigned char byte) { return (byte & 0xC0) != 0x80; };
    const auto isControl = [](unsigned char byte) { return byte < 0x20 || byte == 0x7F; };
    return name.find_first_not_of(' ') != std::string::npos && std::ranges::none_of(name, isControl) &&
           std::ranges::count_if(name, startsLetter) <= MAX_NAME_LETTERS;
}

// Gives the account its name and first profile, once. A name that cannot be used is a normal
// answer with success false, while members of the wrong type throw.
Json CreatePlayer(Call& call) {
    CheckShape(call.body, {{Kind::Text, {"userName"}}});
    const std::string profile = ProfileOf(call.body);
    const std::string name = TextOf(call.body, "userName");
    if (!IsValidName(name))
        return Failure("The name is blank, too long or holds control characters.");
    // Api::Run handles one request at a time, so no other request it serves can take the name
    // between this check and the update.
    if (!call.db.Text("SELECT name FROM accounts WHERE name = ?", name).empty())
        return Failure("The name is taken.");
    // The condition on the name lets this succeed once. A second call matches no row and ends
    // here, before it could wipe the records or post another welcome mail.
    if (!call.db.Run("UPDATE accounts SET name = ?, profile = ? WHERE id = ? AND name IS NULL", name, profile,
                     call.account))
        return Failure("The account already has a player.");

    // The client now sends its whole state, which would double any equipment it sent while it had no name.
    call.db.Run("DELETE FROM records WHERE account = ?", call.account);
    PostMail(call.db, call.account, WelcomeMail(), call.now);
    Json answer = Success();
    answer["jwt"] = AccountRecord(call)["jwt"];
    return answer;
}

Json UpdatePlayer(Call& call) {
    // json_patch merges: {"gold":5,"soul":2} patched with {"gold":9} keeps soul at 2. A null in a
    // patch would remove a member, but the kinds in PROFILE do not admit null.
    if (!call.db.Run("UPDATE accounts SET profile = json_patch(profile, ?) WHERE id = ? AND name IS NOT NULL",
                     ProfileOf(call.body), call.account))
        return {{"success", false}, {"errorMessage", "The account has no player yet."}};
    return AccountRecord(call);
}

Json DeleteAccount(Call& call) {
    // Tokens already issued stop working with this, because Authenticate no longer finds their
    // uuid.
    call.db.Run("DELETE FROM accounts WHERE id = ?", call.account);
    return Success();
}

// Answers with the whole account record, a fresh token included, and adds the stored items and
// equipment to it.
Json ReadInventory(Call& call) {
    Json record = AccountRecord(call);
    record["Items"] = ReadRecords(call, "item");
    record["OwnedEquipments"] = ReadRecords(call, "equipment");
    return record;
}

// The body is a bare JSON string, not an object, so CheckShape cannot be used here.
Json CheckVersion(Call& call) {
    if (!call.body.is_string())
        throw Refusal(400, "The body must be the version, as a JSON string.");
    const std::string installed = call.body.get<std::string>();
    const std::string required = call.db.Setting("version");
    // Versions are compared for equality, not order. If "1.3" is required and "1.2" installed,
    // success is false and the message is "1.3"; with nothing required, the installed version is
    // echoed.
    return {{"success", required.empty() || required == installed},
            {"message", required.empty() ? installed : required}};
}

} // namespace

void AddAccountRoutes(Routes& routes) {
    // The provider is captured by value, because the handler runs long after the loop variable is
    // gone. The true makes the route public, as a client has no token before it logs in.
    for (const std::string provider : {"guest", "google", "apple"})
        routes["account/login/" + provider] = {[provider](Call& call) { return Login(call, provider); }, true};
    routes["gamevesion/read"] = {CheckVersion, true};
    routes["user/create"] = {CreatePlayer};
    routes["user/update"] = {UpdatePlayer};
    // Api::Answer expects the DELETE verb here because the path ends in "/delete"; the other
    // routes in this function take POST.
    routes["user/delete"] = {DeleteAccount};
    routes["user/readEquippedEquipment"] = {ReadInventory};
}

} // namespace server
