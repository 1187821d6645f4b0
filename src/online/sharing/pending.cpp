/*
 * Gives the review prompt and the store page empty bodies here.
 */
#include "online/sharing/sharing.h"

void SnsMana::ReviewPopFromLV100() {}
void SnsMana::OpenReview() {}
