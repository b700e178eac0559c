#include "engine/http/HttpTransfer.h"

#include <fmt/core.h>

namespace {

constexpr long STALL_SECONDS = 20;
constexpr long MAX_REDIRECTS = 5;
constexpr int FIRST_ERROR_STATUS = 400;

} // namespace

HttpTransfer::HttpTransfer(uint64_t id, HttpRequest request, std::string certificates)
    : Id(id), Request(std::move(request)), _certificates(std::move(certificates)) {}

HttpTransfer::~HttpTransfer() {
    if (_easy)
        Close(CURLE_ABORTED_BY_CALLBACK);
}

CURL* HttpTransfer::Open() {
    _easy = curl_easy_init();
    if (!Request.File.empty())
        _file = std::fopen(Request.File.c_str(), "wbe");
    SetConnectionOptions();
    SetMessageOptions();
    return _easy;
}

void HttpTransfer::SetConnectionOptions() {
    curl_easy_setopt(_easy, CURLOPT_URL, Request.Url.c_str());
    curl_easy_setopt(_easy, CURLOPT_PROTOCOLS_STR, "https");
    curl_easy_setopt(_easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(_easy, CURLOPT_ERRORBUFFER, _error);
    // These take the place of the system's bundle only; its folder of certificates is still searched.
    if (!_certificates.empty()) {
        curl_blob certificates{_certificates.data(), _certificates.size(), CURL_BLOB_COPY};
        curl_easy_setopt(_easy, CURLOPT_CAINFO_BLOB, &certificates);
        curl_easy_setopt(_easy, CURLOPT_CAINFO, nullptr);
    }
    // A proxy named by the environment cannot reach a server on this machine.
    if (Request.Url.starts_with("https://localhost:") || Request.Url.starts_with("https://127.0.0.1:"))
        curl_easy_setopt(_easy, CURLOPT_PROXY, "");

    curl_easy_setopt(_easy, CURLOPT_CONNECTTIMEOUT, STALL_SECONDS);
    curl_easy_setopt(_easy, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(_easy, CURLOPT_LOW_SPEED_TIME, std::max(STALL_SECONDS, std::lround(Request.TimeoutSeconds)));
    curl_easy_setopt(_easy, CURLOPT_TIMEOUT_MS, std::lround(std::ceil(Request.TimeoutSeconds * 1000)));
}

void HttpTransfer::SetMessageOptions() {
    if (Request.Method == "GET") {
        curl_easy_setopt(_easy, CURLOPT_FOLLOWLOCATION, 1L);
        curl_easy_setopt(_easy, CURLOPT_MAXREDIRS, MAX_REDIRECTS);
    } else {
        curl_easy_setopt(_easy, CURLOPT_CUSTOMREQUEST, Request.Method.c_str());
        curl_easy_setopt(_easy, CURLOPT_POSTFIELDS, Request.Body.data());
        curl_easy_setopt(_easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(Request.Body.size()));
    }
    for (const std::string& header : Request.Headers)
        _headers = curl_slist_append(_headers, header.c_str());
    curl_easy_setopt(_easy, CURLOPT_HTTPHEADER, _headers);
    curl_easy_setopt(_easy, CURLOPT_WRITEFUNCTION, &OnBytes);
    curl_easy_setopt(_easy, CURLOPT_WRITEDATA, this);
    curl_easy_setopt(_easy, CURLOPT_XFERINFOFUNCTION, &OnProgress);
    curl_easy_setopt(_easy, CURLOPT_XFERINFODATA, this);
    curl_easy_setopt(_easy, CURLOPT_NOPROGRESS, Request.Progress ? 0L : 1L);
}

size_t HttpTransfer::OnBytes(char* bytes, size_t, size_t count, void* self) {
    return static_cast<HttpTransfer*>(self)->Store({bytes, count}) ? count : 0;
}

int HttpTransfer::OnProgress(void* self, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    return static_cast<HttpTransfer*>(self)->Request.Progress->IsCancelled;
}

bool HttpTransfer::Store(std::string_view bytes) {
    _received += std::ssize(bytes);
    if (_received > Request.MaxBytes)
        return false;
    if (Request.Progress)
        Request.Progress->ReceivedBytes = _received;
    if (!Request.File.empty())
        return _file && std::fwrite(bytes.data(), 1, bytes.size(), _file) == bytes.size();
    Response.Body += bytes;
    return true;
}

void HttpTransfer::Close(CURLcode code) {
    long status = 0;
    curl_easy_getinfo(_easy, CURLINFO_RESPONSE_CODE, &status);
    curl_easy_cleanup(std::exchange(_easy, nullptr));
    curl_slist_free_all(std::exchange(_headers, nullptr));
    const bool isStored = Request.File.empty() || (_file && std::fclose(std::exchange(_file, nullptr)) == 0);

    Response.StatusCode = static_cast<int>(status);
    if (status >= FIRST_ERROR_STATUS) {
        Response.Result = HttpResult::ProtocolError;
        Response.Error = fmt::format("HTTP {}", status);
    } else if (code == CURLE_WRITE_ERROR || !isStored) {
        Response.Result = HttpResult::DataProcessingError;
        Response.Error = _received > Request.MaxBytes ? "the answer is too large" : "the answer cannot be stored";
    } else if (code != CURLE_OK) {
        Response.Result = HttpResult::ConnectionError;
        Response.Error = *_error ? _error : curl_easy_strerror(code);
    } else {
        Response.Result = HttpResult::Success;
    }
    std::error_code ignored;
    if (!Response.Succeeded() && !Request.File.empty())
        std::filesystem::remove(Request.File, ignored);
}
