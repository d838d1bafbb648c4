#pragma once

#include "core/Prelude.h"

namespace Corvid {

/// Puts a taxi on the minimap while the job board could offer a fare in it: it is whole, no mission or job runs, and
/// the player is not at its wheel already. A stranger finds the fares by it.
class TaxiMark : public Component {
public:
    /// Whether the board could offer a fare in it now.
    bool Wanted() const;

private:
    void OnFrame() override;
    void OnDisable() override;
    void OnDestroy() override;
};

}  // namespace Corvid
