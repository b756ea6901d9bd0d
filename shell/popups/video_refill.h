// The energy refill's video road: the watch button of "refillEnergy" starts a rewarded video and
// that opening of the popup waits for the video's reward. The wait is the opening's own: it ends
// with the reward, with the popup's clean-up, or at once when no video could start, so a reward
// for a video that another screen showed refills nothing.
#pragma once

namespace shell {

class GameRoot;
class PopupContent;
class PopupScope;

// The watch button: full energy is refused with "alreadyFullEnergy" and no video; otherwise the
// video starts, every sound stops, and a second tap while waiting still waits once.
void watchVideo(PopupContent& content, PopupScope& scope);
// The reward of the refill's own video: energy up by adEnergyRefillAmount to at most energyMax,
// the save, the player bar and "energyRecieved".
void rewardedVideoFinished_refillEnergy(GameRoot& root);
// Ends the refill's wait for a reward; the refill popup's clean-up calls it.
void stopWaitingForVideoReward(GameRoot& root);

}  // namespace shell
