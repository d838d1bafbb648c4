#pragma once

#include <set>
#include <string>

#include "autopilot/Autopilot.h"

namespace Corvid::Soak {

/// The autopilot with dice: the moves that bouts are made of.
class Monkey {
public:
    explicit Monkey(Rng& dice) : rng(dice) {}

    Rng& rng;
    Autopilot pilot;

    /// Asked after each frame of a bout, which is broken off once it says no.
    Autopilot::Condition goesOn;

    /// Works the sticks and the held buttons that show, whichever those are.
    void Mash(float seconds);
    /// The same with the keyboard.
    void Type(float seconds);
    /// Takes some weapon and attacks people or vehicles nearby.
    void Fight(int victims);

    /// Walks to a vehicle's handle and asks to get in. True once he is seated.
    bool Board(const Object& handle);
    /// True once he is at large: it stops and gets out of any vehicle, and waits out a death.
    bool BreakFree();

    /// The one thing that is not done by the controls: puts him at `place`, so that a short run gets all over the
    /// island. Only when he is at large, and never into something that stands there, which no player can walk into.
    bool CarryTo(Vec3 place);
    /// To where people walk, a few metres from `place`.
    bool CarryNear(Vec3 place);

    Vec3 Around(Vec3 centre, float radius);
    void LetGo();

private:
    void ChangeGrip();
    void AttackSomething();

    std::set<std::string> keys_;  ///< Those that are down.
};

}  // namespace Corvid::Soak
