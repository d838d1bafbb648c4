#pragma once

#include "soak/Monkey.h"

namespace Corvid::Soak {

/// Some seconds or minutes of one kind of mischief. It starts from whatever the last one left, and may come to nothing.
struct Bout {
    const char* name;
    void (*play)(Monkey& monkey);
    float weight;
};

/// One that suits the situation.
const Bout& DrawBout(Rng& rng);

}  // namespace Corvid::Soak
