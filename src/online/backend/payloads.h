// What the service is told about the player, read from the save and the route map as they are now.
// The keys and the forms of the values are fixed: the operator's tools read them.
#pragma once

#include "engine/core/json.h"
#include "online/backend/requests.h"

namespace backend {

// A job's snapshot; empty for one that sends nothing.
UserData userDataOf(int job);
// A few keys of several snapshots, for a developer's test.
UserData sampleUserData();

engine::Json::Object playStatistics();
engine::Json::Object arenaStatistics();

// Empty for an event with no body.
engine::Json::Object eventBodyOf(int id);

} // namespace backend
