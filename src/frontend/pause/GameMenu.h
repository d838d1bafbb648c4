#pragma once

#include "core/Prelude.h"

namespace Corvid {

/// The pause menu.
class GameMenu : public Component {
public:
    void MenuDown();
};

}  // namespace Corvid
