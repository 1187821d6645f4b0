// Holds the pictures to the names that the code and the tables give, and the other way round.
#include "content/game_sources.h"
#include "engine/core/assets.h"
#include "engine/core/strings.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <set>

namespace {

namespace assets = engine::assets;
namespace fs = std::filesystem;

using Names = std::set<std::string, std::less<>>;

// From the sources, since a build folder may still hold the atlas of pictures that are gone.
Names drawnPictures() {
    const fs::path art = fs::canonical(assets::path("tables")).parent_path() / "art";
    Names pictures;
    for (const fs::path& file : fs::recursive_directory_iterator(art)) {
        if (file.extension() == ".svg" && !file.filename().string().starts_with('_'))
            pictures.insert(file.lexically_relative(art).replace_extension());
    }
    return pictures;
}

void addLiterals(std::string_view line, Names& words) {
    if (line.starts_with("#include")) return;
    const auto pieces = engine::split(line, '"');
    for (std::size_t i = 1; i < pieces.size(); i += 2)
        words.emplace(pieces[i]);
}

// Every string literal of the code and every cell of the tables.
Names writtenWords() {
    Names words;
    for (const std::string& path : gameSourcePaths()) {
        const std::string source = readGameSource(path);
        for (const std::string_view line : engine::split(source, '\n'))
            addLiterals(line, words);
    }
    for (const std::string& table : assets::list("tables")) {
        const std::string cells = engine::replaceAll(assets::read(table).value(), "\n", "\t");
        for (const std::string_view cell : engine::split(cells, '\t'))
            words.emplace(cell);
    }
    return words;
}

// Code may join a name from a few words, and end it with a frame's number.
bool isSpelled(std::string_view rest, std::size_t shortestWord, int wordsLeft, const Names& words) {
    if (rest.find_first_not_of("_0123456789") == std::string_view::npos) return true;
    for (std::size_t size = shortestWord; wordsLeft > 0 && size <= rest.size(); ++size) {
        if (words.contains(rest.substr(0, size)) && isSpelled(rest.substr(size), 1, wordsLeft - 1, words))
            return true;
    }
    return false;
}

TEST(PictureContent, EveryNameInTheCodeAndTheTablesHasAPicture) {
    const Names pictures = drawnPictures();
    const auto somePictureStartsWith = [&](std::string_view start) {
        const auto next = pictures.lower_bound(start);
        return next != pictures.end() && next->starts_with(start);
    };
    for (const std::string& word : writtenWords()) {
        const auto slash = word.find('/');
        if (slash == std::string::npos || !somePictureStartsWith(word.substr(0, slash + 1))) continue;
        EXPECT_TRUE(somePictureStartsWith(word.substr(0, word.find('{')))) << "no picture is called " << word;
    }
}

TEST(PictureContent, NoPictureIsLeftOver) {
    Names words = writtenWords();
    words.insert("icons/window"); // the build makes the window's icon of it
    for (const std::string& picture : drawnPictures())
        EXPECT_TRUE(isSpelled(picture, picture.rfind('/') + 1, 4, words)) << "nothing names " << picture;
}

} // namespace
