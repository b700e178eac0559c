#pragma once

#include <string>
#include <vector>

// Sends again the writes that a silent or absent server missed, or that it refused once the sign-in had run out, once
// it answers again. Only the last write of each row
// is kept, and a later answered write of that row drops it, so that nothing older overwrites anything newer. Creates
// and deletes name their row, so sending one twice makes no second row and brings back no deleted one.
class LostWrites {
public:
    // Hears how each request ended. The status is 0 without an answer.
    void Note(const std::string& path, const std::string& body, const std::string& token, int status);
    // Sends, if something was lost and the server has answered since. No request may be in flight.
    void CatchUp();
    // The server took a fresh token for the sign-in whose own had run out: what was kept under the old one, or is
    // refused under it from now on, is sent again under the new one.
    void Renew(const std::string& expired, const std::string& renewed);
    bool IsRenewedFrom(const std::string& token) const { return !token.empty() && token == _expired; }

private:
    struct Write {
        // The table and the row.
        std::string Row;
        std::string Path;
        std::string Body;
    };

    // Of the sign-in whose writes these are.
    std::string _token;
    // The token that it held before, which the server no longer takes.
    std::string _expired;
    // In the order in which they were made.
    std::vector<Write> _lost;
    bool _isServerBack = false;
};
