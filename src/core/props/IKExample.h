#pragma once

#include "core/Prelude.h"

namespace Corvid {

/// Places one person who stays where he is.
class IKExample : public Component {
public:
    Template pref;

private:
    void OnStart() override;
};

}  // namespace Corvid
