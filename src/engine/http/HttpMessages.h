#pragma once

#include "engine/core/Enum.h"

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

// ConnectionError: no whole answer came (no route, a refused certificate, a time-out, a cut line).
// ProtocolError: the status is 400 or more. DataProcessingError: the body was too large or could not be stored.
NAMED_ENUM(HttpResult, Success, ConnectionError, ProtocolError, DataProcessingError);

// Shared between a transfer and whoever watches it.
struct HttpProgress {
    std::atomic<int64_t> ReceivedBytes = 0;
    // Set this to end the transfer with a ConnectionError.
    std::atomic<bool> IsCancelled = false;
};

struct HttpRequest {
    std::string Method = "GET";
    // Only https addresses are served.
    std::string Url;
    // Whole lines, such as "Content-Type: application/json".
    std::vector<std::string> Headers;
    std::string Body;
    // For the whole request, from the moment it goes out. With 0 it fails only when the line stalls.
    float TimeoutSeconds = 30;
    // Requests that name the same lane go out one at a time, so that a later change never reaches the server before
    // an earlier one. Waiting for its turn does not count against a request's time-out.
    std::string Lane;

    // When set, the answer's body goes to this file, which is removed again if the request fails.
    std::filesystem::path File;
    int64_t MaxBytes = 64 << 20;
    std::shared_ptr<HttpProgress> Progress;
};

struct HttpResponse {
    HttpResult Result = HttpResult::ConnectionError;
    // 0 without an HTTP answer.
    int StatusCode = 0;
    std::string Error;
    std::string Body;

    bool Succeeded() const { return Result == HttpResult::Success; }
};
