// The result window of a cleared stage. It ends by calling the normal battle's ClearWindowClose.
#pragma once

#include "shell/windows/window.h"

class StageClearUI : public WindowExt {
public:
    void OpenAnimeStart();
};

StageClearUI& buildClearWindow(engine::Node& layer);
