#pragma once

#include <string_view>

namespace Links {

// Opens an address from the settings in the browser. If it is not set or cannot be opened, a toast says so.
void Open(std::string_view url);

} // namespace Links
