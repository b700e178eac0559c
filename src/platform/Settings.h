#pragma once

#include "platform/SystemLanguage.h"

#include <filesystem>
#include <span>
#include <string>

// How one launch is set up. As constructed it suits a test: it touches nothing of the user's.
struct Settings {
    // The defaults of the desktop, then the settings file, then the flags. Throws std::runtime_error with one line
    // that says what is wrong and where.
    static Settings Read(std::span<const std::string> arguments);
    // Sets one setting by the name of its flag, and throws like Read.
    void Set(std::string_view name, std::string_view value);
    // What --help prints.
    static std::string Usage();

    // The settings of the running world.
    static const Settings& Current();

    // Whether the browser, the clipboard, the screen saver and the network adapters are the machine's own.
    bool UsesDesktop = false;
    bool WantsHelp = false;

    // Empty for a temporary folder.
    std::filesystem::path DataFolder;
    // The content that was shipped beside the program.
    std::filesystem::path ContentFolder = ShippedContentFolder();
    SystemLanguage Language = SystemLanguage::English;
    int WindowWidth = 540;
    int WindowHeight = 960;
    bool Mute = false;
    bool Verbose = false;
    bool DeveloperKeys = false;

    // "host" or "host:port". Empty asks for the built-in server, whose host is then put here.
    std::string ServerHost;
    std::filesystem::path CaFile;
    // The folder on the web that holds newer content and its catalogue. Empty for none.
    std::string ContentUrl;
    std::string ContentLabel = "PreLoad";
    std::string AdUnitId = "house";
    std::string AdKeyword = "game";
    std::string SignInClientId = "duskring-desktop";

    // An address without a scheme names a page of the content.
    std::string TermsUrl = "pages/terms.html";
    std::string PrivacyUrl = "pages/privacy.html";
    std::string CouponUrl = "pages/coupon.html";
    std::string MainBoardUrl = "pages/main.html";
    std::string NoticeBoardUrl = "pages/notices.html";
    std::string EventBoardUrl = "pages/events.html";
    std::string FreeBoardUrl = "pages/community.html";
    std::string CustomerServiceUrl = "pages/support.html";
    std::string CommunityChatUrl = "pages/community.html";
    std::string FeedbackUrl = "pages/support.html";
    std::string StoreUrl = "pages/main.html";

private:
    static std::filesystem::path ShippedContentFolder();
};
