/*
 * Shows how a download attempt goes and turns the player's clicks into its next steps. Begin
 * starts a routine on the DownloadController and subscribes to that attempt's events; the handlers
 * store what they are told, and SetState picks the visible group and has UpdateUI rewrite the
 * texts and the bar. The first two steps move on by themselves, whereas the size and the end of
 * the download come back here, where GoNext is called. Fields have to be set before SetState,
 * since it draws from them at once.
 */
#include "framework/download/DownloadPopup.h"

#include "data/Define.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneLoader.h"
#include "engine/scene/World.h"
#include "engine/tween/Tween.h"
#include "engine/widgets/CanvasGroup.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Slider.h"
#include "framework/download/DownloadController.h"

REGISTER_COMPONENT(DownloadPopup);

namespace {

using State = DownloadPopup::State;

// Most launches are over before this, and then the popup does not flash up.
constexpr float APPEAR_DELAY = 0.3f;
constexpr float APPEAR_SECONDS = 0.2f;

// The failure flag goes before the state, because a failed download also ends in DownloadFinished,
// which would otherwise get the title for completion.
std::string Title(State state, bool downloadFailed) {
    if (downloadFailed)
        return "실패";
    switch (state) {
    case State::CalculatingSize: return "알림";
    case State::AskingDownload: return "주의";
    case State::Downloading: return "다운로드중";
    case State::Failed: return "실패";
    default: return "완료";
    }
}

void LoadTitleScene() {
    World::Get<SceneLoader>().Load(std::string(EnumName(Define::Scene::TitleScene)));
}

} // namespace

bool DownloadPopup::Init() {
    if (!UI_Base::Init())
        return false;
    BindObject<Objects>();
    BindObject<Roots>();
    BindButton<Buttons>();
    BindText<Texts>();
    BindEvent(Buttons::StartDownloadButton, &DownloadPopup::OnClickStartDownload);
    BindEvent(Buttons::RetryButton, &DownloadPopup::Begin);
    BindEvent(Buttons::CancelButton, &DownloadPopup::OnClickCancelBtn);
    BindEvent(Buttons::EnterGameButton, &DownloadPopup::OnClickEnterGame);
    return true;
}

void DownloadPopup::OnStart() {
    Tween::Fade(Get<CanvasGroup>(Objects::ContentObject), 1, APPEAR_SECONDS).SetDelay(APPEAR_DELAY).SetUnscaled();
    Begin();
}

// Looked up at each call and dereferenced, so the popup has to be placed where GetInParents finds
// a controller.
DownloadController& DownloadPopup::Downloader() const {
    return *GetNode().GetInParents<DownloadController>();
}

void DownloadPopup::Begin() {
    _progressInfo = {};
    _curDownloadedSizeInUnit = 0;
    _downloadFailed = false;
    SetState(State::CalculatingSize);
    // The old routine is stopped first, so a retry does not leave two of them driving the same
    // controller.
    _attempt.Stop();
    _attempt = StartRoutine(Downloader().StartDownloadRoutine([this](DownloadEvents& events) {
        events.SystemInitializedListener.Subscribe(&Downloader(), &DownloadController::GoNext);
        events.CatalogUpdatedListener.Subscribe(&Downloader(), &DownloadController::GoNext);
        // Not tied to GoNext: after the size the attempt idles until the player clicks the start
        // button.
        events.SizeDownloadedListener.Subscribe(this, &DownloadPopup::OnSizeDownloaded);
        events.QueryFailedListener.Subscribe(this, [this] { SetState(State::Failed); });
        events.DownloadProgressListener.Subscribe(this, &DownloadPopup::OnDownloadProgress);
        events.DownloadFinished.Subscribe(this, &DownloadPopup::OnDownloadFinished);
    }));
}

std::optional<DownloadPopup::Roots> DownloadPopup::RootOf(State state) {
    switch (state) {
    case State::CalculatingSize: return Roots::CalculatingSize;
    case State::AskingDownload: return Roots::AskingDownload;
    case State::Downloading: return Roots::Downloading;
    case State::DownloadFinished: return Roots::DownloadFinished;
    case State::Failed: return Roots::Failed;
    default: return std::nullopt;
    }
}

void DownloadPopup::SetState(State state) {
    _currentState = state;
    const std::optional<Roots> shown = RootOf(state);
    // For None and NothingToDownload, shown is empty and equals no root, so the groups are all
    // hidden unless _downloadFailed keeps the Failed one.
    for (const Roots root : EnumValues<Roots>())
        GetObject(root).SetActive(root == shown || (root == Roots::Failed && _downloadFailed));
    GetObject(Buttons::CancelButton).SetActive(state != State::DownloadFinished);
    UpdateUI();
}

void DownloadPopup::UpdateUI() {
    GetText(Texts::txtTitle).SetText(Title(_currentState, _downloadFailed));
    GetText(Texts::txtDesc).SetText(Description());

    Get<Slider>(Objects::downloadProgressBar).SetValue(_progressInfo.totalProgress);
    GetText(Texts::downloadingBarStatus)
        .SetText(fmt::format("{}/{}{}", _curDownloadedSizeInUnit, _totalSizeInUnit, EnumName(_sizeUnit)));
}

std::string DownloadPopup::Description() const {
    // A failed download is not called complete; what is already held still plays.
    if (_downloadFailed)
        return "다운로드에 실패했습니다.<br>다시 시도하거나 지금 있는 데이터로 게임을 진행하시겠습니까?";
    switch (_currentState) {
    case State::CalculatingSize: return "다운로드 정보를 가져오고 있습니다. 잠시만 기다려주세요.";
    case State::AskingDownload:
        return fmt::format("다운로드를 받으시겠습니까 ? 데이터가 많이 사용될 수 있습니다."
                           "<br><size=80> <color=green>({}{})</color>",
                           _totalSizeInUnit, EnumName(_sizeUnit));
    case State::Downloading:
        // totalProgress is a share of 1, so 0.256 reads as 25.60%.
        return fmt::format("다운로드중입니다. 잠시만 기다려주세요. {:.2f}% 완료", _progressInfo.totalProgress * 100);
    case State::DownloadFinished: return "다운로드가 완료되었습니다. 게임을 진행하시겠습니까?";
    case State::Failed: return "다운로드에 실패했습니다.<br>다시 시도하시겠습니까?";
    default: return "다운로드 받을 데이터가 없습니다.";
    }
}

void DownloadPopup::OnSizeDownloaded(int64_t size) {
    Log::Info("다운로드 사이즈 다운로드 완료 ! : {} 바이트", size);
    // Unit and amount are worked out before SetState prints them: 5,000,000 bytes give MB and 4,
    // since the division drops the rest.
    _sizeUnit = Utilities::GetProperByteUnit(size);
    _totalSizeInUnit = Utilities::ConvertByteByUnit(size, _sizeUnit);
    SetState(size > 0 ? State::AskingDownload : State::NothingToDownload);
    // No GoNext follows here, so the controller stays idle while the title scene loads.
    if (size == 0) {
        GetNode().SetActive(false);
        LoadTitleScene();
    }
}

// The size line is brought up to date after the screen is drawn, so it shows the report before this one.
void DownloadPopup::OnDownloadProgress(const DownloadProgressStatus& status) {
    // The new status is stored either way, but the screen is redrawn just when the byte count has
    // moved, as Update reports each frame while a file is coming.
    if (std::exchange(_progressInfo, status).downloadedBytes == status.downloadedBytes)
        return;
    UpdateUI();
    _curDownloadedSizeInUnit = Utilities::ConvertByteByUnit(status.downloadedBytes, _sizeUnit);
}

void DownloadPopup::OnDownloadFinished(bool success) {
    Log::Info("다운로드 완료 ! 결과 : {}", success ? "True" : "False");
    // Set before SetState, which shows the Failed group beside DownloadFinished when this is true.
    _downloadFailed = !success;
    SetState(State::DownloadFinished);
    // Takes the controller from DownloadDependencies to Finished, on failure too, so that its
    // routine ends.
    Downloader().GoNext();
}

void DownloadPopup::OnClickStartDownload() {
    Log::Info("다운로드를 시작합니다");
    SetState(State::Downloading);
    // The last step was DownloadSize, so this asks for DownloadDependencies, which fetches the
    // first file.
    Downloader().GoNext();
}

void DownloadPopup::OnClickCancelBtn() {
    World::Current().RequestQuit();
}

void DownloadPopup::OnClickEnterGame() {
    Log::Info("Start Game!");
    LoadTitleScene();
}
