/*
 * Makes random text and hashes with OpenSSL and compares secrets in constant time. A new set of
 * access values is three random texts of different lengths, and a failing generator throws rather
 * than yielding weaker text.
 */
#include "service/secrets.h"

#include <fmt/format.h>
#include <openssl/crypto.h>
#include <openssl/rand.h>
#include <openssl/sha.h>

#include <array>
#include <stdexcept>

namespace service {

std::string randomText(std::size_t length) {
    constexpr std::string_view kAlphabet = "abcdefghijklmnopqrstuvwxyz0123456789";
    // 256 / 36 * 36 is 252, so bytes 252 to 255 are drawn again; kept, they would make a to d
    // likelier than the rest.
    constexpr unsigned kUnbiasedBelow = 256 / kAlphabet.size() * kAlphabet.size();
    std::string text;
    while (text.size() < length) {
        unsigned char byte = 0;
        if (RAND_bytes(&byte, 1) != 1) throw std::runtime_error("the system gives no random numbers");
        if (byte < kUnbiasedBelow) text += kAlphabet[byte % kAlphabet.size()];
    }
    return text;
}

std::string hashOf(std::string_view purpose, std::string_view value) {
    const std::string message = fmt::format("swordward {}:{}", purpose, value);
    std::array<unsigned char, SHA256_DIGEST_LENGTH> digest{};
    SHA256(reinterpret_cast<const unsigned char*>(message.data()), message.size(), digest.data());
    return fmt::format("{:02X}", fmt::join(digest, ""));
}

bool matchesSecret(std::string_view offered, std::string_view secret) {
    // Sizes are compared first, as CRYPTO_memcmp reads secret.size() bytes from both.
    return !secret.empty() && offered.size() == secret.size() &&
           CRYPTO_memcmp(offered.data(), secret.data(), secret.size()) == 0;
}

AccessValues AccessValues::generate() {
    return {.titleId = randomText(12), .numericIdKey = randomText(7), .reportKey = randomText(9)};
}

} // namespace service
