/*
 * Gives these ad hooks empty bodies, so a call to them does nothing.
 */
#include "online/ads/banner.h"
#include "online/ads/rewarded_video.h"

void QVRMovieRewardMana::BattleStartFeedOut(int) {}
void ADGameMana::InstInit() {}
void QVRMovieRewardMana::GameOver() {}
void QVRAdsMana::BannerShow() {}
void QVRAdsMana::BannerHide() {}
void QVRMovieRewardMana::OpenTown() {}
