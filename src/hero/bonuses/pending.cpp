/*
 * Reports that there was nothing to announce, and leaves parentBestLV alone.
 */
#include "hero/bonuses/level_thresholds.h"

bool MaxLVBunusMana::OpenAndHantei() {
    return false;
}
