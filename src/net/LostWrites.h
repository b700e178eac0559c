#pragma once

#include <string>
#include <vector>

// Brings the server up to date after writes that it did not get. Sending those again could overwrite later ones, so
// the whole account goes up as it is now. Only deletions are repeated, since the state no longer shows them.
class LostWrites {
public:
    // Hears how each request ended. The status is 0 without an answer.
    void Note(const std::string& path, const std::string& body, const std::string& token, int status);
    // Sends, if something was lost and the server has answered since. No request may be in flight.
    void CatchUp();

private:
    struct Deletion {
        std::string Path;
        std::string Body;
    };

    // Of the sign-in whose writes were lost; empty when none were.
    std::string _token;
    std::vector<Deletion> _deletions;
    bool _isServerBack = false;
};
