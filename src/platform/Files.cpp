/*
 * Reads and replaces whole files, and reports file-system failures as false or nullopt, not as
 * exceptions. Write and WriteSecret share Replace, which fills a draft beside the target and
 * renames it over the target as the last step; a secret is also synced to the disk, draft first
 * and folder after.
 */
#include "platform/Files.h"

#include "engine/core/Log.h"

#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// write may take only a part: if it takes 4 bytes of 10, the next turn offers the other 6. A call
// broken off by a signal (EINTR) counts as 0 bytes and is tried again.
bool WriteAll(int descriptor, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = write(descriptor, bytes.data(), bytes.size());
        if (written < 0 && errno != EINTR)
            return false;
        bytes.remove_prefix(std::max<ssize_t>(written, 0));
    }
    return true;
}

// The new name is an entry of the folder, so syncing the file alone would not bring the rename to
// the disk.
void SyncFolder(const fs::path& folder) {
    const int descriptor = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor >= 0) {
        fsync(descriptor);
        close(descriptor);
    }
}

bool Replace(const fs::path& file, std::string_view bytes, bool isSecret) {
    std::error_code ignored;
    fs::create_directories(file.parent_path(), ignored);
    // The draft is in the target's folder because rename cannot cross file systems, and the
    // process id keeps two running games off each other's draft.
    const fs::path draft = fmt::format("{}.{}.new", file.string(), getpid());
    // O_EXCL refuses a file that exists, so a draft left by a crashed run with the same process id
    // must go first.
    fs::remove(draft, ignored);

    const int descriptor = open(draft.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, isSecret ? 0600 : 0644);
    const bool isWritten = descriptor >= 0 && WriteAll(descriptor, bytes) && (!isSecret || fsync(descriptor) == 0);
    // A descriptor that was opened is closed even after a failed write, and a failed close also
    // stops the rename, since a late write error may show only there.
    const bool isClosed = descriptor >= 0 && close(descriptor) == 0;
    if (!isWritten || !isClosed || rename(draft.c_str(), file.c_str()) != 0) {
        Log::Error("{}: cannot be written: {}", file.string(), std::strerror(errno));
        fs::remove(draft, ignored);
        return false;
    }
    if (isSecret)
        SyncFolder(file.parent_path());
    return true;
}

} // namespace

std::optional<std::string> Files::Read(const fs::path& file) {
    std::error_code error;
    const auto size = fs::file_size(file, error);
    if (error)
        return std::nullopt;
    std::string bytes(size, '\0');
    if (!std::ifstream(file, std::ios::binary).read(bytes.data(), std::ssize(bytes)))
        return std::nullopt;
    return bytes;
}

bool Files::Write(const fs::path& file, std::string_view bytes) {
    return Replace(file, bytes, false);
}

bool Files::WriteSecret(const fs::path& file, std::string_view bytes) {
    return Replace(file, bytes, true);
}

bool Files::Exists(const fs::path& file) {
    std::error_code ignored;
    return fs::exists(file, ignored);
}

bool Files::Delete(const fs::path& file) {
    std::error_code ignored;
    return fs::remove(file, ignored);
}

void Files::SetAside(const fs::path& file, std::string_view problem) {
    fs::path aside = file.string() + ".damaged";
    // Tries ".damaged", then ".damaged2", ".damaged3" and so on, so an earlier damaged file is not
    // overwritten.
    for (int number = 2; Exists(aside); ++number)
        aside = fmt::format("{}.damaged{}", file.string(), number);
    std::error_code ignored;
    fs::rename(file, aside, ignored);
    Log::Warning("{}: {}; set aside as {}", file.string(), problem, aside.filename().string());
}
