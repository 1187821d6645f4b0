// Form posts to the service, which answers them with a line of `key=value` pairs joined by "&".
// Every request answers its callback exactly once, unless its owner is destroyed first. With the developer
// switch isDebugDisabledNet on, nothing is sent and the callback is told of a failure before POST returns.
#pragma once

#include "engine/core/callback.h"
#include "engine/core/handle.h"
#include "engine/core/ordered_map.h"

#include <string>
#include <string_view>

namespace WWWMana {

using Dict = engine::OrderedMap<std::string, std::string>;
// Gets null when the request failed. A reply that holds no pairs is an empty map.
using ReplyFunc = engine::Callback<void(const Dict*)>;

// A server may begin its reply with a byte order mark. These keys are stored both with and without one.
enum class BomMode { None, FirstKey, EveryKey };

// Posts the fields as a URL-encoded form; with none it is a GET.
void POST(const engine::Tracked& owner, const ReplyFunc& resFunc, std::string_view url, const Dict& data,
          BomMode bomIssue);
void POST(const engine::Tracked& owner, const ReplyFunc& resFunc, std::string_view url, BomMode bomIssue);
// Posts the fields and, as the part `bainariKey`, the file at `bainariPass`, which is read before this
// returns. A file that cannot be read fails the request.
void POST(const engine::Tracked& owner, const ReplyFunc& resFunc, std::string_view url, const Dict& data,
          const std::string& bainariPass, std::string_view bainariKey);

// The whole file. Throws engine::storage::Error when there is none.
std::string LoadBin(const std::string& path);
// A piece with no "=" is skipped, and a later key overwrites an earlier one.
Dict parseReply(std::string_view body, BomMode bomIssue);

} // namespace WWWMana
