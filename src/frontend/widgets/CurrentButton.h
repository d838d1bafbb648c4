#pragma once

#include "core/Prelude.h"

namespace Corvid {

/// A tab or an item of a shop, which takes the marker when it is chosen.
class CurrentButton : public Component {
public:
    /// `tips` for the marker of the tabs, and not that of the items.
    void Current(bool tips) { Mark(tips, Self()); }

    static void Mark(bool tips, Object& button);
};

}  // namespace Corvid
