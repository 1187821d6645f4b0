// The game's client of the backup and ranking service.
#pragma once

#include "engine/core/callback.h"
#include "engine/scene/component.h"

#include <string_view>

class ZandriMana : public engine::Component {
public:
    static inline ZandriMana* inst = nullptr;

    void InstInit();
    // Whether a login has succeeded; until then every request is ignored.
    bool isLoggedIn() const;
    // Asks for an upload job, which then runs at most once in `NextWaitTime` seconds.
    void UpdRunFunc(int ID, float NextWaitTime);
    // Reports an event, with the body that `ID` selects.
    void SetEvent(std::string_view EventName, int ID);
    // Sends the slime arena's best score now. One of the two actions tells how that went.
    static void SetToukei_Slime_Fast(const engine::Action& success, const engine::Action& error);
};
