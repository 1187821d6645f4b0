// A sealed file is header, salt, nonce, key check, AES-256-GCM text and tag. Its key is the HMAC-SHA-256 of
// the password under the salt, so no key is used twice. The key check, the first bytes of the HMAC-SHA-256 of
// a fixed text under the key, tells a file sealed with another password from a damaged one. Files of the
// first version have no key check, and still open.
#include "engine/storage/cipher.h"

#include "engine/storage/errors.h"
#include "engine/storage/header.h"

#include <openssl/evp.h>
#include <openssl/hmac.h>
#include <openssl/rand.h>
#include <openssl/sha.h>

#include <array>
#include <climits>
#include <memory>

namespace engine::storage {
namespace {

constexpr std::uint8_t kWithoutKeyCheck = 1;
constexpr Header kHeader{"SWSV", 2, kWithoutKeyCheck};
constexpr int kSaltSize = 16;
constexpr int kNonceSize = 12;
constexpr int kKeyCheckSize = 16;
constexpr int kTagSize = 16;
constexpr std::string_view kKeyCheckText = "key check";

// Besides the header this is 16 + 12 = 28 bytes for the first version, and 44 with the key check.
// Encryption and decryption must agree on it, since the whole preamble is authenticated.
constexpr std::size_t preambleSize(std::uint8_t version) {
    return Header::kSize + kSaltSize + kNonceSize + (version == kWithoutKeyCheck ? 0 : kKeyCheckSize);
}

void require(bool succeeded) {
    if (!succeeded) throw Error("the cipher library failed");
}

const unsigned char* bytesOf(std::string_view text) {
    return reinterpret_cast<const unsigned char*>(text.data());
}

unsigned char* writableBytesOf(std::string& text) {
    return reinterpret_cast<unsigned char*>(text.data());
}

std::string randomBytes(int count) {
    std::string bytes(count, '\0');
    // RAND_bytes returns 1 on success. A failure must throw, or the zero-filled string would pass
    // for random bytes.
    require(RAND_bytes(writableBytesOf(bytes), count) == 1);
    return bytes;
}

using Key = std::array<unsigned char, EVP_MAX_MD_SIZE>;

// The array has room for OpenSSL's largest digest, but SHA-256 fills only the first 32 bytes,
// which is what AES-256 reads. The salt must have at least kSaltSize bytes, as its length is not
// checked here.
Key keyOf(std::string_view salt, std::string_view password) {
    Key key{};
    require(
        HMAC(EVP_sha256(), salt.data(), kSaltSize, bytesOf(password), password.size(), key.data(), nullptr));
    return key;
}

std::string keyCheckOf(const Key& key) {
    Key check{};
    require(HMAC(EVP_sha256(), key.data(), SHA256_DIGEST_LENGTH, bytesOf(kKeyCheckText), kKeyCheckText.size(),
                 check.data(), nullptr));
    // The digest is 32 bytes long, of which the first 16 are kept.
    return {reinterpret_cast<const char*>(check.data()), kKeyCheckSize};
}

// One pass of the cipher over one file, which authenticates the preamble too.
class Gcm {
public:
    // The values are passed to OpenSSL as they are: 0 decrypts and 1 encrypts, so the order
    // matters.
    enum Direction { Decrypt, Encrypt };

    Gcm(Direction direction, std::string_view preamble, const Key& key) {
        // The nonce is read in place from the preamble. Its 12 bytes are the default length for
        // GCM, so none needs to be set.
        const unsigned char* nonce = bytesOf(preamble) + Header::kSize + kSaltSize;
        require(context_ &&
                EVP_CipherInit_ex(context_.get(), EVP_aes_256_gcm(), nullptr, key.data(), nonce, direction));
        // With no output buffer the bytes are only authenticated, not encrypted. This has to come
        // before any text goes through.
        update(nullptr, preamble);
    }

    // GCM adds no padding, so the output is as long as the input. When decrypting, the result is
    // not yet verified and must not be used until matchesTag returns true.
    std::string transform(std::string_view input) {
        std::string output(input.size(), '\0');
        update(writableBytesOf(output), input);
        return output;
    }

    std::string makeTag() {
        std::string tag(kTagSize, '\0');
        // The tag exists only after the cipher has been finished, so no more text can follow.
        require(finish() &&
                EVP_CIPHER_CTX_ctrl(context_.get(), EVP_CTRL_GCM_GET_TAG, kTagSize, tag.data()) > 0);
        return tag;
    }

    // The expected tag must be set before finishing, which is when OpenSSL compares it. It is
    // taken by value because the call wants a pointer to writable bytes.
    bool matchesTag(std::string tag) {
        require(EVP_CIPHER_CTX_ctrl(context_.get(), EVP_CTRL_GCM_SET_TAG, kTagSize, tag.data()) > 0);
        return finish();
    }

private:
    void update(unsigned char* output, std::string_view input) {
        int written = 0;
        // OpenSSL takes the length as an int, so a longer input is refused rather than cut.
        require(input.size() <= INT_MAX && EVP_CipherUpdate(context_.get(), output, &written, bytesOf(input),
                                                            static_cast<int>(input.size())) == 1);
    }

    bool finish() {
        // Finishing writes no text in GCM, but the call still wants a buffer.
        std::array<unsigned char, EVP_MAX_BLOCK_LENGTH> unused{};
        int written = 0;
        return EVP_CipherFinal_ex(context_.get(), unused.data(), &written) == 1;
    }

    std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context_{EVP_CIPHER_CTX_new(),
                                                                             EVP_CIPHER_CTX_free};
};

} // namespace

std::string encrypt(std::string_view plain, std::string_view password) {
    const std::string salt = randomBytes(kSaltSize);
    const Key key = keyOf(salt, password);
    // The preamble must be complete before the cipher starts, because the cipher authenticates it.
    // Salt and nonce are drawn anew on each call, so sealing the same text twice gives different
    // bytes.
    std::string sealed = kHeader.bytes() + salt + randomBytes(kNonceSize) + keyCheckOf(key);
    Gcm gcm(Gcm::Encrypt, sealed, key);
    sealed += gcm.transform(plain);
    sealed += gcm.makeTag();
    return sealed;
}

std::string decrypt(std::string_view sealed, std::string_view password) {
    const std::uint8_t version = kHeader.versionIn(sealed);
    const std::size_t preamble = preambleSize(version);
    // Checked before anything is cut out, so the pieces below lie within the input and tagStart is
    // not before the preamble's end. Exactly this size is allowed and stands for an empty text.
    if (sealed.size() < preamble + kTagSize) throw Damaged("it is cut short");
    const Key key = keyOf(sealed.substr(Header::kSize, kSaltSize), password);
    const bool hasKeyCheck = version != kWithoutKeyCheck;
    // The key check is the last part of the preamble. Comparing it before decrypting lets a wrong
    // password be reported as such and not as damage.
    if (hasKeyCheck && sealed.substr(preamble - kKeyCheckSize, kKeyCheckSize) != keyCheckOf(key))
        throw WrongPassword("it was saved with another password");
    const std::size_t tagStart = sealed.size() - kTagSize;
    Gcm gcm(Gcm::Decrypt, sealed.substr(0, preamble), key);
    std::string plain = gcm.transform(sealed.substr(preamble, tagStart - preamble));
    // The text is returned only after the tag matches. Without a key check, a wrong password and a
    // changed byte fail here alike, so the message names both.
    if (!gcm.matchesTag(std::string(sealed.substr(tagStart))))
        throw Damaged(hasKeyCheck ? "it is damaged" : "it is damaged, or was saved with another password");
    return plain;
}

// Looks only at the version, not at whether the check is right. An Error while reading it counts
// as no key check.
bool hasKeyCheck(std::string_view sealed) {
    try {
        return kHeader.versionIn(sealed) != kWithoutKeyCheck;
    } catch (const Error&) {
        return false;
    }
}

// The alphabet needs 1 to 256 characters: with none the remainder divides by zero, and with more
// the limit becomes 0 and the loop does not end.
std::string randomText(std::size_t length, std::string_view alphabet) {
    // Bytes from here up would favour the first characters.
    const std::size_t fairLimit = 256 - 256 % alphabet.size();
    std::string text;
    while (text.size() < length) {
        const auto byte = static_cast<unsigned char>(randomBytes(1)[0]);
        // With 62 characters the limit is 256 - 8 = 248, so each character answers to four bytes;
        // 248 to 255 are dropped and drawn again.
        if (byte < fairLimit) text += alphabet[byte % alphabet.size()];
    }
    return text;
}

} // namespace engine::storage
