#pragma once

#include <vector>

namespace Corvid {

/// What a player has when a game is started for a test, a picture or a measurement.
struct Profile {
    int money = 0;
    int health = 100;
    int armour = 0;
    std::vector<int> weapons;  ///< Ids.
    int rounds = 600;          ///< For each of them.
    int savePoint = -1;
    int storyStep = 0;
    bool tank = false;
    bool giftDue = false;
    bool firstPlay = false;  ///< The opening and the help are still to come.
    bool emptyStreets = false;

    /// The ids of all thirteen guns.
    static std::vector<int> EveryGun();

    /// Into the running engine's store. Other keys are left as they are, so they can be set beforehand.
    void Write() const;
};

/// Loads the game scene into the running engine with the store as it is, and runs its first frame.
void StartGame();
void StartGame(const Profile& profile);

}  // namespace Corvid
