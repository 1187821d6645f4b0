/*
 * Reads both counters from the save record at each call and keeps no copy.
 */
#include "data/rules/rule_basis.h"

#include "save/main_record.h"

int rules::runVersion() {
    return DataVIro38::inst->game1StartVer.value();
}

int rules::gameOvers() {
    return DataVIro38::inst->gameOverTiems.value();
}
