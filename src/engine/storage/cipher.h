// Authenticated encryption of a file's bytes, and unguessable random text.
// The key is derived quickly, since the game saves during play: the password must be long and random.
#pragma once

#include <string>
#include <string_view>

namespace engine::storage {

std::string encrypt(std::string_view plain, std::string_view password);
// Throws Damaged when any byte was changed or the password is another, WrongPassword when the bytes can tell,
// and NewerFormat.
std::string decrypt(std::string_view sealed, std::string_view password);

// Whether the sealed bytes begin as those that carry a check of their key.
bool hasKeyCheck(std::string_view sealed);

// `length` characters of `alphabet`, from the system's generator and not the game's.
std::string randomText(std::size_t length, std::string_view alphabet);

} // namespace engine::storage
