// Random values, hashes, and the values by which a game proves that it belongs to this service.
#pragma once

#include <string>
#include <string_view>

namespace service {

// Lower-case letters and digits from the system's secure generator.
std::string randomText(std::size_t length);
// SHA-256, in upper-case hexadecimal. `purpose` keeps the hashes of one value apart.
std::string hashOf(std::string_view purpose, std::string_view value);
// Takes as long wherever they differ. An empty secret matches nothing.
bool matchesSecret(std::string_view offered, std::string_view secret);

struct AccessValues {
    static AccessValues generate();

    std::string titleId;
    std::string numericIdKey;
    std::string reportKey;
};

} // namespace service
