#pragma once

#include "core/Prelude.h"

namespace Corvid {

class BandObject;

/// On the parent of all gang sites.
class BandManager : public Component {
public:
    static Ref<BandManager> Instance();

    Refs<BandObject> bands;

    void Enable();
    void Disable();
    void RefreshBandList();
    void RefreshKilledBand();

private:
    void OnFrame() override;

    static inline Ref<BandManager> instance;
    bool check = false;
};

}  // namespace Corvid
