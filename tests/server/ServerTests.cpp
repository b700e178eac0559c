/*
 * Runs a real server on a temporary folder and checks what clients, the operator and the passing
 * of time do to its data. Requests travel over HTTPS through TestClient, while admin works on the
 * same folder beside the running server. Refusals come in two forms: an error status, tested with
 * Send, and a status 200 whose "success" is false, tested with Call. The clock stands still unless
 * PassDays moves it, so expiry can be tested to the day.
 */
#include "server/ServerFixture.h"

namespace server {
namespace {

// Lists without rows are answered with an empty array, which does not compare equal to null.
const Json NOTHING = Json::array();

TEST_F(ServerTest, AnAccountStartsNamelessAndGetsOnePlayerWithAUniqueName) {
    auto ann = NewPlayer("ann");
    auto client = Connect();
    const Json first = client.SignIn("device");
    EXPECT_EQ(first["success"], true);
    EXPECT_EQ(first["userName"], "");

    // Ann's name is taken in whatever case it is written. The last name has 17 characters, one
    // more than the name that is accepted below.
    for (const char* name : {"ann", "ANN", "", "   ", "tab\tbed", "seventeen letters"})
        EXPECT_EQ(client.Call("user/create", {{"userName", name}})["success"], false) << name;
    // Exactly 16 characters but 38 bytes in UTF-8, so the limit must count characters. The quote,
    // bracket and dashes in the middle must be stored as plain text.
    const std::string name = "열여섯글자이름');--열여섯글";
    EXPECT_EQ(client.Call("user/create", {{"userName", name}, {"soul", 3}})["success"], true);
    EXPECT_EQ(client.Call("user/create", {{"userName", "another"}})["success"], false);

    // An update cannot rename the player: the name read back below is still the one from the
    // create. The gold does not fit in 32 bits and must come back whole.
    client.Call("user/update", {{"userName", "ann"}, {"gold", 5'000'000'000}});
    // A second connection with the same device name has to find the stored account, not make a new
    // one.
    const Json again = Connect().SignIn("device");
    EXPECT_EQ(again["gameUserUuid"], first["gameUserUuid"]);
    EXPECT_EQ(again["userName"], name);
    EXPECT_EQ(again["gold"], 5'000'000'000);
    EXPECT_EQ(again["soul"], 3);
}

TEST_F(ServerTest, AProviderLoginMustBringTheTokenItFirstCameWith) {
    auto client = Connect();
    // Uses Send and not Call, because a refused login answers with 401.
    const auto login = [&](const char* token) {
        return client.Send("account/login/google", Json{{"userId", "ann@example.com"}, {"token", token}}.dump());
    };
    EXPECT_EQ(login("").status, 401);
    // The first login that brings a token ties the account to it; from then on another token is
    // refused, and the same one leads back to the same id.
    const Json first = Json::parse(login("secret").body);
    EXPECT_EQ(login("guess").status, 401);
    EXPECT_EQ(Json::parse(login("secret").body)["gameUserUuid"], first["gameUserUuid"]);
    // A guest with the same userId gets a different account, so the kind of login is part of the
    // identity.
    EXPECT_NE(client.SignIn("ann@example.com")["gameUserUuid"], first["gameUserUuid"]);
}

TEST_F(ServerTest, OnlyAGenuineUnexpiredTokenOpensAnAccount) {
    auto ann = NewPlayer("ann");
    const std::string genuine = ann.token;
    const std::string other = NewPlayer("bob").token;
    // Cuts out the middle part with its leading dot: "h.p.s" gives ".p". Another header or
    // signature can then be joined to it.
    const auto claims = [](const std::string& token) {
        return token.substr(token.find('.'), token.rfind('.') - token.find('.'));
    };
    const std::string unsignedHeader = "eyJhbGciOiJub25lIiwidHlwIjoiSldUIn0";

    // An empty token makes Send leave out the header altogether. The last three are built from
    // real tokens: one with a character added, one with another header and no signature, and Ann's
    // header and claims under Bob's signature.
    for (const std::string& forged :
         std::vector<std::string>{"", "junk", "..", "a.b.c", "a.\xff\xfe\xfd\xfc.c", "a.W10.c", genuine + "A",
                                  unsignedHeader + claims(genuine) + ".",
                                  genuine.substr(0, genuine.rfind('.')) + other.substr(other.rfind('.'))}) {
        ann.token = forged;
        EXPECT_EQ(ann.Send("item/read").status, 401) << forged;
    }
    ann.token = genuine;
    // The token was issued at the clock's starting time. It still works after 29 days and is
    // refused once exactly 30 have passed.
    PassDays(29);
    EXPECT_EQ(ann.Send("item/read").status, 200);
    PassDays(1);
    EXPECT_EQ(ann.Send("item/read").status, 401);
}

TEST_F(ServerTest, RowsAreReplacedByKeyAndKeptFromOtherAccounts) {
    auto ann = NewPlayer("ann");
    auto bob = NewPlayer("bob");
    // An update without a stored row creates it, and a create with a stored key replaces that row.
    // So item 9 ends with a count of 3 and keeps its place before item 4, and its id, sent as
    // text, is read back as a number.
    ann.Call("item/update", {{"TemplateId", "9"}, {"Count", 1}});
    ann.Call("item/create", {{"TemplateId", "4"}, {"Count", 2}});
    ann.Call("item/create", {{"TemplateId", "9"}, {"Count", 3}});
    EXPECT_EQ(bob.Call("item/read"), NOTHING);
    // Bob's delete names a key that only Ann has. It must fail for him, and the read that follows
    // shows her row still there.
    EXPECT_EQ(bob.Call("item/delete", {{"TemplateId", "9"}})["success"], false);
    EXPECT_EQ(ann.Call("item/read"), R"([{"TemplateId": 9, "Count": 3}, {"TemplateId": 4, "Count": 2}])"_json);

    // A stage that was never stored reads as 1, while a time that was never stored reads as a
    // failure.
    EXPECT_EQ(ann.Call("currentstage/read")["StageIndex"], 1);
    EXPECT_EQ(ann.Call("lasttime/read")["success"], false);
    // The "success" that the client sends must not be stored over the answer's own. The time keeps
    // its milliseconds and its offset.
    ann.Call("lasttime/update", {{"success", false}, {"LastLoginTime", "2030-01-02T03:04:05.678+09:00"}});
    EXPECT_EQ(ann.Call("lasttime/read"), R"({"success": true, "LastLoginTime": "2030-01-02T03:04:05.678+09:00"})"_json);
}

TEST_F(ServerTest, EquipmentGetsRowIdsThatAreNeverReused) {
    auto ann = NewPlayer("ann");
    const auto create = [&] { return ann.Call("equipment/create", {{"key", "sword"}})["OwnedEquipmentDbId"]; };
    const Json kept = create();
    const Json dropped = create();
    // Deletes the newest row, because a plain "highest id plus one" would hand out its number
    // again.
    ann.Call("equipment/delete", {{"OwnedEquipmentDbId", dropped}});
    ann.Call("equipment/update", {{"OwnedEquipmentDbId", kept}, {"key", "sword"}, {"Level", 7}});
    EXPECT_GT(create(), dropped);

    const Json rows = ann.Call("equipment/read");
    // Three were created and one deleted. The updated row is still the first.
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0]["Level"], 7);
}

// A client whose answer to a create was lost knows the piece only by its own id, and may send the create again.
TEST_F(ServerTest, AClientIdLeadsToTheRowThatItsCreateMade) {
    auto ann = NewPlayer("ann");
    const Json piece = {{"ClientId", "c:1"}, {"key", "sword"}, {"Level", 1}};
    const Json row = ann.Call("equipment/create", piece)["OwnedEquipmentDbId"];
    ann.Call("equipment/create", {{"ClientId", "c:2"}, {"key", "shield"}});
    // Row id 0 names no row here, so the client id has to find it.
    ann.Call("equipment/update", {{"OwnedEquipmentDbId", 0}, {"ClientId", "c:1"}, {"key", "sword"}, {"Level", 5}});
    // The repeated create returns the first row's id and adds nothing. It also leaves the level at
    // 5, though the piece that it carries says 1.
    EXPECT_EQ(ann.Call("equipment/create", piece)["OwnedEquipmentDbId"], row);
    Json rows = ann.Call("equipment/read");
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0]["OwnedEquipmentDbId"], row);
    EXPECT_EQ(rows[0]["Level"], 5);

    EXPECT_TRUE(ann.Call("equipment/delete", {{"ClientId", "c:1"}, {"key", "sword"}})["success"]);
    // The row is gone, so the same client id no longer finds anything to delete.
    EXPECT_FALSE(ann.Call("equipment/delete", {{"ClientId", "c:1"}, {"key", "sword"}})["success"]);
    rows = ann.Call("equipment/read");
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0]["key"], "shield");
}

TEST_F(ServerTest, BadInputIsRefusedWithAMessageAndChangesNothing) {
    auto ann = NewPlayer("ann");
    // Some cases are one step past a rule: 2147483648 is one more than a 32-bit int holds. Others
    // hide the fault behind something valid, such as a batch whose first piece is right, or a user
    // update with a good level beside a null gold; nothing of these may be stored.
    const struct {
        const char* path;
        std::string body;
        int status;
    } cases[] = {
        {"item/update", "", 400},
        {"item/update", R"({"TemplateId": "1", "Count": )", 400},
        {"item/update", "[]", 400},
        {"item/update", R"({"Count": 1})", 400},
        {"item/update", R"({"TemplateId": "1; DROP TABLE records", "Count": 1})", 400},
        {"item/update", R"({"TemplateId": "1", "Count": "many"})", 400},
        {"item/update", R"({"TemplateId": "1", "Count": 2147483648})", 400},
        {"item/update", R"({"TemplateId": "1", "Count": 1e999})", 400},
        {"item/update", "{\"TemplateId\": \"1\", \"x\": \"\xff\"}", 400},
        {"item/update", R"({"TemplateId": "1", "x": )" + std::string(90000, '[') + std::string(90000, ']') + "}", 400},
        {"item/update", R"({"TemplateId": "1", "x": ")" + std::string(2'000'000, 'x') + "\"}", 413},
        {"equipment/create", R"({"Level": 1})", 400},
        {"equipment/update_batch", R"({"EquipmentsToAddOrUpdate": [{"key": "sword"}, {"key": 5}]})", 400},
        {"lasttime/update", R"({"LastLoginTime": "yesterday"})", 400},
        {"user/update", R"({"userLevel": 9, "gold": null})", 400},
        {"mailbox/updateclaim", "7", 400},
        {"account/login/guest", R"({"userId": 7})", 400},
        {"gamevesion/read", "{}", 400},
        {"ranking/readAll?type=Gold", "", 400},
        {"account/login/nobody", R"({"userId": "x"})", 404},
        {"stage/delete", R"({"StageIndex": 1})", 404},
        {"item/read.json", "", 404},
    };
    for (const auto& [path, body, status] : cases) {
        const auto reply = ann.Send(path, body);
        // Stops at the first wrong status and shows only the start of the body, since some bodies
        // are huge.
        ASSERT_EQ(reply.status, status) << path << " " << body.substr(0, 80);
        EXPECT_NE(Json::parse(reply.body).value("message", ""), "");
    }
    // Reads back what the refused requests tried to write. A level of 9 here would mean that half
    // of the bad user update went through.
    EXPECT_EQ(ann.Call("item/read"), NOTHING);
    EXPECT_EQ(ann.Call("equipment/read"), NOTHING);
    EXPECT_EQ(ann.Call("lasttime/read")["success"], false);
    EXPECT_EQ(ann.SignIn("ann")["userLevel"], 1);
}

TEST_F(ServerTest, ABannedOrDeletedAccountReachesNothing) {
    auto ann = NewPlayer("ann");
    ann.Call("item/create", {{"TemplateId", "9"}});
    admin.Ban("ann", "Cheating");
    // The token from before the ban is still sent, so the ban has to be looked up for the request
    // and not just at sign-in.
    const auto turnedAway = ann.Send("item/read");
    EXPECT_EQ(turnedAway.status, 403);
    EXPECT_EQ(Json::parse(turnedAway.body).value("errorMessage", ""), "Cheating");
    EXPECT_EQ(Json::parse(turnedAway.body).value("IsBanned", false), true);
    // Signing in reports the ban with status 200, unlike the 403 for other requests, because Call
    // accepts nothing else.
    EXPECT_EQ(Connect().SignIn("ann"), R"({"success": false, "IsBanned": true, "errorMessage": "Cheating"})"_json);
    admin.LiftBan("ann");

    ann.Call("user/delete");
    // The name is free again after the delete, but it belongs to a new account: the old token does
    // not open it, and the old item is not in it.
    auto reborn = NewPlayer("ann");
    EXPECT_EQ(ann.Send("item/read").status, 401);
    EXPECT_EQ(reborn.Call("item/read"), NOTHING);
}

TEST_F(ServerTest, RankingsFollowTheStoredRecords) {
    auto ann = NewPlayer("ann");
    auto bob = NewPlayer("bob");
    // Would lead the level ranking if banned players were counted.
    NewPlayer("cheat").Call("user/update", {{"userLevel", 99}});
    admin.Ban("cheat");
    ann.Call("user/update", {{"totalMonsterKillCount", 25000}, {"totalEliteKillCount", 37}, {"totalBossKillCount", 4}});
    // A cleared stage of type 1 adds nothing to the stage ranking, so Ann scores 0 there. Bob
    // scores 2, because his stage 3 is not cleared, and shows the icon of his current character.
    ann.Call("stage/create", {{"StageIndex", 101}, {"StageType", 1}, {"isClear", true}});
    bob.Call("user/update", {{"userLevel", 5}});
    bob.Call("stage/create", {{"StageIndex", 2}, {"StageType", 0}, {"isClear", true}});
    bob.Call("stage/create", {{"StageIndex", 3}, {"StageType", 0}, {"isClear", false}});
    bob.Call("character/create", {{"DataId", 1}, {"Icon", "Idle"}, {"isCurrentCharacter", false}});
    bob.Call("character/create", {{"DataId", 2}, {"Icon", "Hero"}, {"isCurrentCharacter", true}});

    EXPECT_EQ(ann.Call("ranking/readAll?type=Stage")["rankerDatas"], R"([
        {"username": "bob", "score": 2, "CharacterIcon": "Hero"},
        {"username": "ann", "score": 0, "CharacterIcon": ""}])"_json);
    EXPECT_EQ(ann.Call("ranking/readAll?type=MonsterKill")["rankerDatas"][0]["score"], 9);
    // Bob has level 5 and Ann level 1, so she is second; with the banned player she would be
    // third. Rank 0 below is the answer for an account without a player.
    EXPECT_EQ(ann.Call("ranking/userranking?type=Level"), 2);
    auto nameless = Connect();
    nameless.SignIn("nameless");
    EXPECT_EQ(nameless.Call("ranking/userranking?type=Level"), 0);
}

TEST_F(ServerTest, AMailIsClaimedOnceByItsOwnerBeforeItIsDue) {
    auto ann = NewPlayer("ann");
    auto bob = NewPlayer("bob");
    // An empty name sends the mail to every player, here Ann and Bob, and the result is how many
    // got it.
    EXPECT_EQ(admin.SendMail("", {.title = "Sorry", .item = 50001, .count = 10, .days = 1}), 2);
    EXPECT_THROW(admin.SendMail("nobody", {.item = 50001}), std::runtime_error);
    const Json mails = ann.Call("mailbox/read")["MailBoxs"];
    ASSERT_EQ(mails.size(), 2u);
    // Each player also has a welcome mail from the start. The apology was sent later and is listed
    // first.
    const Json &apology = mails[0], &welcome = mails[1];
    EXPECT_EQ(apology["RewardItemID"], "50001");

    // The apology was good for one day, so it is now too late for it, while the welcome mail can
    // still be claimed.
    PassDays(2);
    EXPECT_EQ(ann.Call("mailbox/updateclaim", apology)["success"], false);
    EXPECT_EQ(bob.Call("mailbox/updateclaim", welcome)["success"], false);
    EXPECT_EQ(ann.Call("mailbox/updateclaim", welcome)["success"], true);
    EXPECT_EQ(ann.Call("mailbox/updateclaim", welcome)["success"], false);

    // Clears out what is finished: Ann's claimed welcome and both expired apologies go, and Bob
    // keeps the welcome that he has not claimed.
    ann.Call("mailbox/updateContent");
    bob.Call("mailbox/updateContent");
    EXPECT_EQ(ann.Call("mailbox/read")["MailBoxs"], NOTHING);
    EXPECT_EQ(bob.Call("mailbox/read")["MailBoxs"].size(), 1u);
}

TEST_F(ServerTest, TheOperatorsSwitchesReachARunningServer) {
    auto ann = NewPlayer("ann");
    admin.SetPass("ann", "season-epic");
    // The client tries to drop the pass that the operator gave and to take one that nobody gave.
    // Neither may change anything.
    ann.Call("user/update", {{"seasonEpicPass", false}, {"adsPass", true}});
    const Json account = ann.SignIn("ann");
    EXPECT_EQ(account["seasonEpicPass"], true);
    EXPECT_FALSE(account.value("adsPass", false));

    EXPECT_EQ(Connect().Call("gamevesion/read", "1.0")["success"], true);
    admin.SetVersion("2.0");
    // A client with another version is told the current one in "message".
    EXPECT_EQ(Connect().Call("gamevesion/read", "1.0"), R"({"success": false, "message": "2.0"})"_json);

    admin.SetMaintenance(true);
    // The same token works again after maintenance, so nobody has to sign in anew.
    EXPECT_EQ(ann.Send("item/read").status, 503);
    admin.SetMaintenance(false);
    EXPECT_EQ(ann.Send("item/read").status, 200);
}

TEST_F(ServerTest, OnlyTheCertificateIsReadableByOthersAndThePortIsNotShared) {
    // Makes the server store something before the files are examined.
    NewPlayer("ann");
    using std::filesystem::perms;
    for (const auto& file : std::filesystem::directory_iterator(data)) {
        const perms shared = file.status().permissions() & (perms::group_all | perms::others_all);
        EXPECT_TRUE(shared == perms::none || file.path() == running.CertificatePath()) << file.path();
    }
    // The first server still holds the port, so a second one on it must fail to start.
    EXPECT_THROW(LocalServer({.data = data, .port = running.Port()}), std::runtime_error);
}

} // namespace
} // namespace server
