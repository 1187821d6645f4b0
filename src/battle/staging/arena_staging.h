// The openings of the two arenas, which have only a title.
#pragma once

#include "battle/staging/common_staging.h"

class BattleAnimeMana_SlimeTougizyouType : public BattleAnimeManaExt {
public:
    void BattleAnimeStart() const;
};

class BattleAnimeMana_PVPTougizyouType : public BattleAnimeManaExt {
public:
    void BattleAnimeStart() const;
};
