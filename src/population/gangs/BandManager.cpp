/*
 * Each frame, compares the player's distance to every active site with that site's two limits, and
 * spawns its band or calls DistanceBand(). Enable() and Disable() switch the checks and the sites
 * together.
 */
#include "population/gangs/BandManager.h"

#include "core/hub/GameManager.h"
#include "core/progress/ProfileKeys.h"
#include "platform/scene/Find.h"
#include "platform/store/Store.h"
#include "population/gangs/BandObject.h"

namespace Corvid {

Ref<BandManager> BandManager::Instance() {
    if (!instance) instance = FindByType<BandManager>();
    return instance;
}

void BandManager::Enable() {
    check = true;
    for (const auto& site : bands) site->Self().SetActive(true);
}

void BandManager::Disable() {
    check = false;
    for (const auto& site : bands) {
        site->DistanceBand();
        site->Self().SetActive(false);
    }
}

void BandManager::OnFrame() {
    if (!check) return;
    for (const auto& site : bands) {
        if (!site->Self().IsActive()) continue;
        const float distance = SquaredDistanceToPlayer(site->Self().Position());
        // With a deactivateDistance above activateDistance, a band between the two is left as it
        // is, so a player at the border does not make it flicker. Inside activateDistance
        // SpawnBand() is called every frame, even for a band already spawned.
        if (site->spawn && distance > Square(site->deactivateDistance)) {
            site->DistanceBand();
        } else if (distance < Square(site->activateDistance)) {
            site->SpawnBand();
        }
    }
}

void BandManager::RefreshBandList() {
    const auto sites = Self().GetAllInChildren<BandObject>(Search::All);
    bands.assign(sites.begin(), sites.end());
}

void BandManager::RefreshKilledBand() {
    // Keys go by child index, and only the stored marks change, not the sites in the scene.
    for (int i = 0; i < Self().ChildCount(); ++i) Store::SetInt(Keys::BandCleared(i), 0);
}

}  // namespace Corvid
