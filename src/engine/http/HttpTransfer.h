#pragma once

#include "engine/http/HttpMessages.h"

#include <cstdio>
#include <curl/curl.h>

// One request on its way. It belongs to one thread at a time.
class HttpTransfer {
public:
    HttpTransfer(uint64_t id, HttpRequest request, std::string certificates);
    ~HttpTransfer();
    HttpTransfer(const HttpTransfer&) = delete;
    HttpTransfer& operator=(const HttpTransfer&) = delete;

    // Gives the handle for curl to run, which this transfer keeps owning.
    CURL* Open();
    CURL* Easy() const { return _easy; }
    // Fills in the response and lets go of everything else.
    void Close(CURLcode code);

    const uint64_t Id;
    const HttpRequest Request;
    HttpResponse Response;

private:
    static size_t OnBytes(char* bytes, size_t, size_t count, void* self);
    static int OnProgress(void* self, curl_off_t, curl_off_t, curl_off_t, curl_off_t);

    void SetConnectionOptions();
    void SetMessageOptions();
    bool Store(std::string_view bytes);

    std::string _certificates;
    CURL* _easy = nullptr;
    curl_slist* _headers = nullptr;
    std::FILE* _file = nullptr;
    int64_t _received = 0;
    char _error[CURL_ERROR_SIZE]{};
};
