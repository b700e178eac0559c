#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

// Whole files. A write makes the folder and replaces the file in one step, so a crash leaves the old bytes or the new
// ones; a write that fails is logged and leaves the old ones.
namespace Files {

// Nothing if the file is missing or unreadable.
std::optional<std::string> Read(const std::filesystem::path& file);
bool Write(const std::filesystem::path& file, std::string_view bytes);
// For what must not be lost or seen: only the user can read it, and it is on the disk when this returns.
bool WriteSecret(const std::filesystem::path& file, std::string_view bytes);

bool Exists(const std::filesystem::path& file);
// False if there was nothing to delete.
bool Delete(const std::filesystem::path& file);
// Renames a damaged file to "<name>.damaged", so that a fresh one can take its place and nothing is lost.
void SetAside(const std::filesystem::path& file, std::string_view problem);

} // namespace Files
