/*
 * Checks the two layers of a save: Document, which turns typed values into bytes and back, and the
 * cipher around those bytes. One document with awkward values of each type is the sample for the
 * round trip and for the mutations. The rule behind the tests is that bytes are either read
 * exactly or refused with an exception, and never read as something slightly different.
 */
#include "engine/core/random.h"
#include "engine/storage/cipher.h"
#include "engine/storage/document.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace engine::storage;
using namespace std::string_literals;
using engine::OrderedMap;

namespace {

Document oneOfEachType() {
    Document document;
    document.set("int", std::numeric_limits<int>::min());
    document.set("float", 0.1f);
    document.set("double", std::numeric_limits<double>::lowest());
    // The s suffix keeps the zero byte, where a plain literal would end. The last byte is not
    // valid UTF-8.
    document.set("text", "剣\0\xFF"s);
    document.set("ints", std::vector{3, -1, 3});
    document.set("doubles", std::vector{0.1 + 0.2, -0.0, 5e-324});
    document.set("texts", std::vector{""s, "a"s});
    // Not sorted, like the maps below, so that a reader which sorts the keys is noticed.
    document.set("set", engine::OrderedSet<int>{9, 2, 5});
    document.set("int map", OrderedMap<int, int>{{7, 1}, {-3, 2}, {4, 3}});
    document.set("double map", OrderedMap<int, double>{{2, 1e300}});
    document.set("text map", OrderedMap<int, std::string>{});
    document.set("ints map", OrderedMap<int, std::vector<int>>{{5, {1, 2}}, {1, {}}});
    // A text full of commas and digits, which must not be mistaken for the structure around it.
    document.set("texts map", OrderedMap<int, std::vector<std::string>>{{8, {"1,250100,3", ""}}});
    return document;
}

// Takes two digits per byte, so the length must be even: "fe" gives 254, which the cast stores as
// one char.
std::string fromHex(std::string_view hex) {
    std::string bytes;
    for (std::size_t i = 0; i < hex.size(); i += 2)
        bytes += static_cast<char>(std::stoi(std::string(hex.substr(i, 2)), nullptr, 16));
    return bytes;
}

} // namespace

TEST(StorageDocument, EveryTypeComesBackExactlyAndInOrder) {
    const Document read = Document::parse(oneOfEachType().serialize());
    EXPECT_EQ(read, oneOfEachType());
    // -0.0 equals 0.0, so the comparison above cannot notice a lost sign.
    EXPECT_TRUE(std::signbit(read.find<std::vector<double>>("doubles")->at(1)));
}

TEST(StorageDocument, AKeyHoldsOneTypeUntilItIsReplaced) {
    Document document = oneOfEachType();
    EXPECT_EQ(document.find<int>("absent"), nullptr);
    // A wrong type is an error in the caller and throws, while an absent key is an ordinary answer
    // and gives null.
    EXPECT_THROW(document.find<int>("text"), Error);
    document.set("text", 4);
    EXPECT_EQ(*document.find<int>("text"), 4);
}

// These bytes were made apart from the game. If this fails, players' saves no longer open.
TEST(StorageDocument, AFileOfTheFirstFormatStillOpens) {
    const std::string sealed = fromHex("5357535601fe303132333435363738396162636465666e6f6e63652d6e6f6e63"
                                       "652d41471d7c9b8a24bb867baa7d9fa383d6b0bc20f26e423901bf4da5a455c0"
                                       "952fc3433592adef79ba478afe333d09a4459c0a121dacb0466cadb18e0e4b");
    Document expected;
    expected.set("hp", 0.5);
    expected.set("map", OrderedMap<int, int>{{7, -1}});
    EXPECT_EQ(Document::parse(decrypt(sealed, "password")), expected);
    // It has no check of its key, so another password looks like damage.
    EXPECT_FALSE(hasKeyCheck(sealed));
    // Separate handlers, with WrongPassword first, tell the two apart even if one were derived
    // from the other.
    try {
        decrypt(sealed, "another");
        ADD_FAILURE() << "opened with another password";
    } catch (const WrongPassword&) {
        ADD_FAILURE() << "it cannot tell";
    } catch (const Damaged&) {
    }
}

TEST(StorageDocument, MutatedBytesAreRefusedOrReadFaithfully) {
    const std::string sound = oneOfEachType().serialize();
    // Each proper beginning of the bytes, the empty one included, must be refused.
    for (std::size_t size = 0; size < sound.size(); ++size)
        EXPECT_THROW(Document::parse(sound.substr(0, size)), Damaged);

    engine::Random random(1);
    for (int round = 0; round < 20000; ++round) {
        std::string bytes = sound;
        for (int edits = random.range(1, 4); edits > 0; --edits) {
            const int at = random.range(0, static_cast<int>(bytes.size()));
            const int removed = random.range(0, 2);
            const int inserted = random.range(0, 2);
            // replace() stops removing at the end of the string, and at == size appends. An edit
            // may also change nothing.
            bytes.replace(at, removed, inserted, static_cast<char>(random.bits()));
        }
        try {
            // Whatever parses must serialize to the same bytes, so no second spelling of a
            // document is accepted. Any exception other than Damaged fails the test.
            ASSERT_EQ(Document::parse(bytes).serialize(), bytes);
        } catch (const Damaged&) {
        }
    }
}

TEST(StorageCipher, HidesTheTextAndNoticesEveryChange) {
    const std::string plain = "the player's coins";
    const std::string sealed = encrypt(plain, "right");
    EXPECT_EQ(decrypt(sealed, "right"), plain);
    EXPECT_EQ(sealed.find("coins"), std::string::npos);
    // The same text and password must not give the same bytes twice.
    EXPECT_NE(sealed, encrypt(plain, "right"));
    EXPECT_THROW(decrypt(sealed, "wrong"), WrongPassword);

    for (std::size_t bit = 0; bit < sealed.size() * 8; ++bit) {
        std::string flipped = sealed;
        // Bit 13 is bit 5 of byte 1, a mask of 32. The cut below uses the same byte number, so
        // each shorter length is tried as well.
        flipped[bit / 8] ^= static_cast<char>(1 << bit % 8);
        EXPECT_THROW(decrypt(flipped, "right"), Damaged) << bit;
        EXPECT_THROW(decrypt(sealed.substr(0, bit / 8), "right"), Damaged) << bit;
    }
}
