// The operator's settings, which every game reads from the service as JSON texts ("title data").
// A field that is absent reads as 0. A text of another shape gives nothing.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Json;
}

namespace title_data {

// The weights of the ad networks.
struct AD {
    static std::optional<AD> parse(std::string_view text);
    std::string ToString() const;

    int Reward_Adrill = 0;
    int Reward_ADW = 0;
    int Banner_Adrill = 0;
    int Banner_Orlo = 0;
    int Banner_Tessary = 0;
    int ChangeReward = 0; // non-zero lets the game swap between the video networks
};

// One update notice.
struct VerUP {
    static VerUP from(const engine::Json& entry);
    engine::Json toJson() const;

    int Batu = 0;             // above 0 the prompt has a close cross; otherwise it is forced
    int TargetVer = 0;        // the version that it is for; below 100 is every version
    int NewVer = 0;           // the version to update to
    double CheckUnixTime = 0; // from when it applies
    int Android_Ver = 0;      // the highest API level to which it applies
    int IOS_Ver = 0;          // these two are for the other platform
    int IOSCH = 0;
};

// How many players a ranking has.
struct Ranking {
    static Ranking from(const engine::Json& entry);
    engine::Json toJson() const;
    std::string ToString() const;
    // Each entry's text, followed by a comma.
    static std::string ToStrings(std::span<const Ranking> entries);

    int ID = 0;
    int V = 0;
};

// A numbered text, on which no behaviour depends.
struct A1 {
    static A1 from(const engine::Json& entry);
    engine::Json toJson() const;
    std::string ToString() const;
    static std::string ToStrings(std::span<const A1> entries);

    int ID = 0;
    std::string BB;
};

} // namespace title_data

// Lists of VerUP, Ranking or A1 in the form {"Items":[…]}.
namespace JsonHelper {

template <class Entry>
std::optional<std::vector<Entry>> FromJson(std::string_view text);
template <class Entry>
std::string ToJson(const std::vector<Entry>& entries, bool indented = false);

} // namespace JsonHelper
