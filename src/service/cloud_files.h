// Each player's one cloud file. An upload is begun, put and finalized; only the last step replaces the file.
#pragma once

#include "service/database.h"

namespace service::cloud_files {

bool exists(Database& db, std::string_view player);
std::string fetch(Database& db, std::string_view player);

void initiate(Database& db, std::string_view player);
void put(Database& db, std::string_view player, std::string_view content);
void finalize(Database& db, std::string_view player);
void abort(Database& db, std::string_view player);

} // namespace service::cloud_files
