/*
 * Gives BukiKyoukaLayer::Open an empty body, so calling it changes nothing.
 */
#include "hero/accessories/accessory_screen.h"

void BukiKyoukaLayer::Open() {}
