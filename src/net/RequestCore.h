#pragma once

#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/core/Task.h"
#include "engine/scene/System.h"
#include "net/LostWrites.h"

struct HttpResponse;

// How a request to the game server ended.
struct Reply {
    // False after a failure, which has been logged and, where it is the player's business, shown.
    bool HasArrived = false;
    // Null when there is no answer: after a failure, or for an empty body.
    JsonValue Value;
    const char* ReadErrorPrefix = "";

    // The answer as a record or a list. What cannot be read is logged and keeps its default.
    template <class T>
    std::optional<T> As() const {
        if (!(Record<T> ? Value.IsObject() : Value.IsArray()))
            return std::nullopt;
        T record{};
        for (const std::string& error : Json::FromValue(Value, record))
            Log::Error("{}{}", ReadErrorPrefix, error);
        return record;
    }

    // Empty when the answer is no list.
    template <class T>
    std::vector<T> AsList() const {
        return As<std::vector<T>>().value_or(std::vector<T>());
    }

    // The two members that most answers have.
    bool Succeeded() const { return Value.Member("success").AsBool().value_or(false); }
    std::string_view Message() const { return Value.Member("message").AsString().value_or(""); }
};

// Every request to the game server goes through here: URL, verb, token, order, time-out, and what a failure means.
// No request is retried, but LostWrites makes up for those the server missed. No log line holds a token.
//
// A path is relative ("api/item/update"), a body is JSON or empty, and an empty token sends no Authorization header.
// Requests to one table go out one at a time, in the order they were made; different tables go side by side.
class RequestCore : public System {
public:
    static RequestCore& Get();
    // The hub's token; empty when there is none.
    static std::string Token();

    // For calls that the game does not stand still for. Silence from the server is shown as maintenance.
    Task<Reply> SendPostRequest(std::string path, std::string body = "", const std::string& token = Token());
    // For calls that a flow waits on. Silence is shown as a lost connection, and maintenance is recognised.
    Task<Reply> SendPostRequestAsync(std::string path, std::string body = "", const std::string& token = Token());
    // The same two with the verb GET.
    Task<Reply> SendGetRequest(std::string path, std::string body = "", const std::string& token = Token());
    Task<Reply> SendGetRequestAsync(std::string path, std::string body = "", const std::string& token = Token());

    // Completes when every request has been answered, or after so much real time.
    Task<> WaitUntilIdle(float seconds);
    // The sign-in's token ran out and the server gave a new one.
    void Renew(const std::string& expired, const std::string& renewed) { _lostWrites.Renew(expired, renewed); }

    void Run(Phase phase) override;

    float TimeoutSeconds = 10;
    float AsyncTimeoutSeconds = 30;

private:
    enum class Mode { Unawaited, Awaited };

    struct Waiter {
        double Deadline;
        TaskSource<> Source;
    };

    Task<Reply> Send(Mode mode, const char* verb, const std::string& path, std::string body, const std::string& token);

    int _unanswered = 0;
    std::vector<Waiter> _waiters;
    LostWrites _lostWrites;
};
