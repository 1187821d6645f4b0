// An HTTP request as a step of a task.
#pragma once

#include "engine/net/http.h"
#include "engine/task/task.h"

namespace engine::net {

// Ends as HttpClient::send does. If the task is stopped first, the answer is dropped.
Task<Response> fetch(Request request);

} // namespace engine::net
