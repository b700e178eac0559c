/*
 * Compares a catalogue from the web with the game's own assets, fetches the differing files that
 * the cache lacks and installs them together. ReadCatalogue fills _changed, DownloadSize picks
 * _missing out of it and adds up _totalSize, then FetchNext and OnFileFetched call each other
 * until _missing is empty. One file is fetched at a time, the last of _missing. The lists and
 * totals are not reset, so a further attempt needs a new object.
 */
#include "framework/download/ContentDownloader.h"

#include "engine/assets/AssetStore.h"
#include "engine/core/Json.h"
#include "engine/http/Http.h"
#include "engine/scene/World.h"
#include "framework/download/Utilities.h"

namespace {

// Both entries are compared as JSON text, so a difference in any field that Json writes counts as
// a change, as does a key the game lacks.
bool HasChanged(const AssetEntry& entry) {
    const AssetEntry* own = World::Get<AssetStore>().Find(entry.key);
    return !own || Json::ToText(*own) != Json::ToText(entry);
}

} // namespace

ContentDownloader::~ContentDownloader() {
    // The flag sits in an object shared with the request, which can still read it once this
    // downloader is gone.
    if (_progress)
        _progress->IsCancelled = true;
}

void ContentDownloader::InitializedSystem(std::string label, std::string downloadURL) {
    _labelToDownload = std::move(label);
    _downloadURL = std::move(downloadURL);
    Events.SystemInitializedListener.Raise();
}

void ContentDownloader::UpdateCatalog() {
    if (_downloadURL.empty()) {
        Events.CatalogUpdatedListener.Raise();
        return;
    }
    World::Get<Http>().Send({.Url = UrlOf(Catalogue::FILE_NAME)}, this, [this](const HttpResponse& response) {
        if (const std::string fault = ReadCatalogue(response); !fault.empty()) {
            Log::Error("Catalog update failed. ({})", fault);
            Events.QueryFailedListener.Raise();
        } else {
            Events.CatalogUpdatedListener.Raise();
        }
    });
}

std::string ContentDownloader::ReadCatalogue(const HttpResponse& response) {
    if (!response.Succeeded())
        return Utilities::IsNetworkValid() ? response.Error : "there is no network";
    Catalogue catalogue;
    if (const auto errors = Json::FromText(response.Body, catalogue); !errors.empty())
        return errors.front();
    if (catalogue.assets.empty())
        return "it lists no assets";
    for (const AssetEntry& entry : catalogue.assets) {
        // Entries are checked before their labels are looked at, so one faulty entry fails the
        // catalogue even if it belongs to another label.
        if (const auto fault = ContentCache::FaultOf(entry); !fault.empty())
            return fmt::format("{}: {}", entry.key, fault);
        if (std::count(entry.labels.begin(), entry.labels.end(), _labelToDownload) > 0 && HasChanged(entry))
            _changed.push_back(entry);
    }
    return "";
}

// With changed entries of 300, 400 and 200 bytes and the 400 already held, _missing gets two
// entries and _totalSize is 500.
void ContentDownloader::DownloadSize() {
    for (const AssetEntry& entry : _changed) {
        if (!_cache.Holds(entry)) {
            _missing.push_back(entry);
            _totalSize += entry.size;
        }
    }
    if (!Utilities::IsDiskSpaceEnough(_totalSize)) {
        Log::Error("Failed to get download size. (there is no room for {} bytes)", _totalSize);
        Events.QueryFailedListener.Raise();
        return;
    }
    // The popup goes on to the title at size 0 without calling StartDownload, so entries the cache
    // already holds are installed here.
    if (_missing.empty() && !_downloadURL.empty())
        _cache.Install(_changed);
    Events.SizeDownloadedListener.Raise(_totalSize);
}

void ContentDownloader::FetchNext() {
    if (_missing.empty()) {
        _cache.Install(_changed);
        Events.DownloadFinished.Raise(true);
        return;
    }
    const AssetEntry& entry = _missing.back();
    _progress = std::make_shared<HttpProgress>();
    World::Get<Http>().Send({.Url = UrlOf(entry.path),
                             .TimeoutSeconds = 0,
                             .File = _cache.DraftOf(entry),
                             .MaxBytes = entry.size,
                             .Progress = _progress},
                            this, [this](const HttpResponse& response) { OnFileFetched(response); });
}

void ContentDownloader::OnFileFetched(const HttpResponse& response) {
    // Cleared first so that Update stops adding ReceivedBytes, which would count this file twice
    // once its size joins _finishedSize.
    _progress = nullptr;
    if (!response.Succeeded())
        return FailDownload(response.Error);
    // The entry stays at the back of _missing until it is accepted, which is how FailDownload can
    // name it.
    if (!_cache.Accept(_missing.back()))
        return FailDownload("it is not the file that the catalogue lists");
    _finishedSize += _missing.back().size;
    _missing.pop_back();
    // A file that came within one frame still moves the bar.
    ReportProgress(_finishedSize);
    FetchNext();
}

void ContentDownloader::FailDownload(std::string_view reason) {
    Log::Error("Download dependencies failed. ({}: {})", _missing.back().path, reason);
    Events.DownloadFinished.Raise(false);
}

void ContentDownloader::Update() {
    if (_progress)
        ReportProgress(_finishedSize + _progress->ReceivedBytes);
}

void ContentDownloader::ReportProgress(int64_t downloaded) {
    const float fraction = static_cast<float>(downloaded) / static_cast<float>(_totalSize);
    Events.DownloadProgressListener.Raise({downloaded, _totalSize, _totalSize - downloaded, fraction});
}

std::string ContentDownloader::UrlOf(std::string_view path) const {
    std::string url = _downloadURL.ends_with('/') ? _downloadURL : _downloadURL + '/';
    // Bytes other than ASCII letters, digits and / . _ - are percent-encoded one by one, so "a
    // b.png" becomes "a%20b.png". The slash is kept so that folders survive.
    for (const unsigned char c : path) {
        const bool isPlain = (c < 0x80 && std::isalnum(c)) || std::string_view("/._-").find(c) != std::string::npos;
        url += isPlain ? std::string(1, c) : fmt::format("%{:02X}", c);
    }
    return url;
}
