// The player's three ids, kept in the main save record. Nothing here requests a save.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace PlayerIDMana {

// The own id, with which the player logs in: 32 hexadecimal digits, made on first use.
std::string GetUID();
// For the driver, whose runs must repeat: own ids then come from the seed, and so are no secret.
void makeIdsFromSeed(std::int32_t seed);
// The backend's id for the player; empty until the first login.
std::string GetZandriUID();
// Also asks for the numeric id.
void SetZandriUID(std::string_view id);
// Forgets all three.
void DeleteUID();

// The numeric id. While there is none it gives -1 and, once there is a backend id, asks the server.
int GetNID();
int PreGetNID();
void SetNID(int id);

} // namespace PlayerIDMana
