#pragma once

#include "autopilot/Autopilot.h"
#include "support/GameTest.h"

namespace Corvid {

/// A test that plays the real game through its on-screen controls alone.
class PlayTest : public GameTest {
protected:
    Autopilot pilot;
};

}  // namespace Corvid
