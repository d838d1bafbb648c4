#pragma once

#include "core/Prelude.h"

namespace Corvid {

/// The wanted level. It stands on the hub's object.
class PoliceManager : public Component {
public:
    static inline Ref<PoliceManager> inst;

    Refs<Animator> UIStars;  ///< One for each level, with the states "PlusStar" and "MinusStar".

    int stars = 0;
    int maxPolice = 0;
    int curPolice = 0;
    int maxPoliceCars = 0;
    int curPoliceCars = 0;
    int hashWeapon = 1;    ///< Of officers set up from now on.
    int plusShootDis = 0;  ///< Metres added to their range.
    bool canStars = true;  ///< Kills raise the level.

    /// Each officer adds whether he sees the player; null says that the chase is over.
    Event<std::vector<bool>*> inSightEvent;

    /// Takes the hub's caps as those to come back to.
    void Init();
    void PlusStar(int count);
    void MinusStar(int count, bool talk);
    void ClearStars() { MinusStar(stars, false); }
    void Killing(int value);

private:
    void OnFrame() override;
    void ApplyLevel();
    void Decay();

    std::vector<bool> allVis;
    int startMaxHum = 0;
    int startMaxVeh = 0;
    int curKill = 0;  ///< Since the level last changed.
    bool vision = false;
    bool killing = false;  ///< A kill was counted since `t` was last refreshed.
    float t = 0.0f;        ///< Seconds unseen until a star falls.
};

}  // namespace Corvid
