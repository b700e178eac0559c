/*
 * Screens that depend on outside services are pictured without them: a download fed by a local
 * responder, a web view and a house advertisement.
 */
#include "engine/assets/Asset.h"
#include "engine/core/Json.h"
#include "engine/http/Http.h"
#include "engine/scene/SceneLoader.h"
#include "engine/scene/World.h"
#include "framework/Managers.h"
#include "framework/WebViewManager.h"
#include "framework/standins/HouseAd.h"
#include "platform/Crypto.h"
#include "platform/Files.h"
#include "playtest/Gallery.h"

GALLERY_ALONE("Download") {
    // The files share the same content, so one buffer serves for their size, hash and body.
    const std::string bytes(40'000, 'x');
    Catalogue news;
    // One file comes in each frame, so this many keep the bar moving for a while.
    for (int i = 0; i < 100; ++i)
        news.assets.push_back(
            {std::to_string(i), "text", "a", {"PreLoad"}, std::ssize(bytes), Crypto::Sha256Hex(bytes)});
    bool isServed = false;
    game.Setup.Launch.ContentUrl = "https://content.invalid";
    game.Restart();
    game.Allow("Download dependencies failed.");
    // Requests succeed with the catalogue as their text, but a file is written only once isServed
    // is true, so the first attempt ends without its files. The responder holds references to the
    // locals above, which must live as long as it can be called.
    World::Get<Http>().Responder = [&](const HttpRequest& request) {
        if (!request.File.empty() && isServed)
            Files::Write(request.File, bytes);
        return HttpResponse{HttpResult::Success, 200, "", Json::ToText(news)};
    };
    const auto saveWith = [&](std::string_view node) {
        game.WaitFor(node);
        game.Run(1);
        gallery.Save(node);
    };

    World::Get<SceneLoader>().Load("DownloadScene");
    saveWith("AskingDownload");
    game.Tap("StartDownloadButton");
    saveWith("Failed");
    isServed = true;
    // Retrying leads back to the question, so the download has to be started again.
    game.Tap("RetryButton");
    game.Tap("StartDownloadButton");
    saveWith("Downloading");
    saveWith("DownloadFinished");
}

GALLERY_ALONE("WebView") {
    Managers::WebView().ShowWebView(Settings::Current().MainBoardUrl, Rect{{90, 190}, {990, 1490}});
}

GALLERY_ALONE("HouseAd") {
    HouseAd::Present(nullptr);
    game.Run(2);
}
