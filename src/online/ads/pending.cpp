#include "online/ads/rewarded_video.h"

void QVRMovieRewardMana::BattleStartFeedOut(int) {}
void ADGameMana::InstInit() {}
