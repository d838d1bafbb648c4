#pragma once

/// What an ad does to the scene under it, be that the game or the main menu.
namespace Corvid::AdBreak {

void ShowStopPanels(bool shown);

/// Lets game time run, unless the pause menu is open.
void RestartTime();

/// After an interstitial: the stop panels go, and time runs.
void End();

/// After a rewarded video, however it ended: the same, but an offer made while the game stood still leaves it so.
void EndVideo();

/// Pays for a finished video: free money, or else the doubling of a mission's reward.
void RewardUser();

}  // namespace Corvid::AdBreak
