// Keeps what the system's libraries never free out of the leak checker's report. No effect in other builds.
#pragma once

namespace engine {

// What this thread allocates while one lives is not reported. For the GL driver, which is unloaded before the
// check and so cannot be excused by name.
class ForeignLeaks {
public:
    ForeignLeaks();
    ForeignLeaks(const ForeignLeaks&) = delete;
    ForeignLeaks& operator=(const ForeignLeaks&) = delete;
    ~ForeignLeaks();
};

} // namespace engine
