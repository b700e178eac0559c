#pragma once

#include "engine/core/Event.h"

struct DownloadProgressStatus {
    int64_t downloadedBytes = 0;
    int64_t totalBytes = 0;
    int64_t remainedBytes = 0;
    float totalProgress = 0;
};

// How each step of a ContentDownloader ends.
struct DownloadEvents {
    Event<> SystemInitializedListener;
    Event<> CatalogUpdatedListener;
    Event<int64_t> SizeDownloadedListener;
    // Takes the place of the two above when the catalogue or the size cannot be had.
    Event<> QueryFailedListener;
    Event<const DownloadProgressStatus&> DownloadProgressListener;
    Event<bool> DownloadFinished;
};
