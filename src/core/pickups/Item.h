#pragma once

#include "core/Prelude.h"
#include "core/pickups/Items.h"

namespace Corvid {

/// A pickup, on an object with a trigger.
class Item : public Component {
public:
    Items item = Items::ammo;
    WeaponPtr weapon;     ///< Of which an ammunition pickup gives a magazine.
    int valueEffect = 0;  ///< The amount, or for a save its id.
    ClipPtr clip;
    bool destroy = false;      ///< Dropped, and gone after a minute.
    bool onlyOneTake = false;  ///< Once for each profile, known by its place among its siblings.

    void NeedDestroy();

    /// Brings back this and its siblings for the next load.
    void ResetItems();

private:
    void OnStart() override;
    void OnFrame() override;
    void OnTriggerEnter(Collider& other) override;

    /// False when the pickup is to stay.
    bool Give(StatesManager& sm);
    void SaveHere();

    int index = 0;   ///< As it was when the scene loaded.
    float t = 0.0f;  ///< Age in seconds.
};

}  // namespace Corvid
