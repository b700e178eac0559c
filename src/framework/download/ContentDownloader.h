#pragma once

#include "engine/http/HttpMessages.h"
#include "framework/download/ContentCache.h"
#include "framework/download/DownloadEvents.h"

// One attempt to bring the assets of a label level with a catalogue on the web. The steps are called in the order
// they are declared, each after the event of the one before. The game's assets change only when every file has come
// whole; the files of a failed attempt that did are kept for the next.
class ContentDownloader : public Object {
public:
    ~ContentDownloader() override;

    // With an empty address there is nothing to fetch.
    void InitializedSystem(std::string label, std::string downloadURL);
    void UpdateCatalog();
    void DownloadSize();
    void StartDownload() { FetchNext(); }
    // Reports the progress while files are coming.
    void Update();

    DownloadEvents Events;

private:
    std::string UrlOf(std::string_view path) const;
    // Gives what is wrong with the answer; empty if nothing is.
    std::string ReadCatalogue(const HttpResponse& response);
    void FetchNext();
    void OnFileFetched(const HttpResponse& response);
    void FailDownload(std::string_view reason);
    void ReportProgress(int64_t downloaded);

    std::string _downloadURL;
    std::string _labelToDownload;
    ContentCache _cache;
    // The entries that differ from the game's, and those of them that the cache lacks.
    std::vector<AssetEntry> _changed;
    std::vector<AssetEntry> _missing;
    int64_t _totalSize = 0;
    int64_t _finishedSize = 0;
    // Of the file that is coming.
    std::shared_ptr<HttpProgress> _progress;
};
