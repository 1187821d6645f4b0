// What a problem report holds besides the player's words. docs/service.md describes it for the operator.
#pragma once

#include "online/own_server/form_client.h"

#include <string>
#include <string_view>

namespace problem_report {

// The form's fields. The message is the facts about the game, a line each, and then `text`.
WWWMana::Dict fields(std::string_view text);

// Zips the small files of `sourceDir`, but for pictures, programs and anything that holds a secret: the save
// password, the settings and the service's database. False when no archive came of it.
bool compressDir_SizeLimit(const std::string& sourceDir, const std::string& zipArchive);

} // namespace problem_report
