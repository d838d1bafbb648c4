#pragma once

#include "content/screens/hud/Hud.h"

/// What BuildHud is made of, from back to front.
namespace Corvid::Content::HudParts {

/// The blood, the scope and the crosshair.
void AddSights(const HudOwners& owners, Hud& hud);
void AddFootControls(const HudOwners& owners, Hud& hud);
void AddVehicleControls(const HudOwners& owners, Hud& hud);
void AddVehicleGauges(const HudOwners& owners);
/// The minimap, health, armour, money, stars and stamina.
void AddStatus(const HudOwners& owners, Hud& hud);
/// The buttons that come and go: getting in and out, jobs and the siren.
void AddPrompts(const HudOwners& owners, Hud& hud);
void AddWeaponMenu(const HudOwners& owners, Hud& hud);
/// Messages, banners, fades and the panel after a failed mission.
void AddNotices(const HudOwners& owners, Hud& hud);
void AddHelp(const HudOwners& owners);
void AddDailyGift(Hud& hud);
/// After the rest: fades the map and the key reminders behind the scope.
void ShadeUnderScope(const HudOwners& owners, Hud& hud);

}  // namespace Corvid::Content::HudParts
