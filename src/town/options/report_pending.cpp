/*
 * Attaches the report window to a bare node; its Open() does nothing.
 */
#include "town/options/report_window.h"

void Option_HuguaiHoukokuWindow::Open() {}

Option_HuguaiHoukokuWindow& buildProblemReport(engine::Node& layer) {
    return layer.addChild("Report").add<Option_HuguaiHoukokuWindow>();
}
