/*
 * Populates the world with gang camps and enemy tanks. AddGangSites pairs each row of kGangs with
 * the camp at the same index in City::Places, and AddGangSite turns the pair into a site object
 * with one child for each member's pose and a BandObject that carries the row's settings.
 * AddWorldTanks does the like for tanks, and treats the first place in its list differently from
 * the others.
 */
#include "content/population/Enemies.h"

#include "content/city/Places.h"
#include "content/vehicles/Vehicles.h"
#include "population/gangs/AITankScene.h"
#include "population/gangs/BandManager.h"
#include "population/gangs/BandObject.h"
#include "population/people/AIManager.h"

namespace Corvid::Content {
namespace {

using enum BandWeapons;

// Becomes two flags on the BandObject: AfterRespawn sets oneSpawnInSession, Never sets
// onlyOneSpawnInGame, and Always leaves both false.
enum class Returns { Always, AfterRespawn, Never };

struct Gang {
    const char* name;
    int health;
    int money;  ///< From each member.
    std::array<BandWeapons, 3> weapons;
    Returns returns;
    bool hostile;  ///< They attack whoever they see; the others wait to be provoked.
};

// Row i takes camp i, so the list of gang sites must hold at least as many camps as there are rows
// here.
constexpr Gang kGangs[] = {
    {"Dockers", 90, 250, {Pistol, Pistol, AK47}, Returns::AfterRespawn, true},
    {"Yard crew", 80, 200, {Pistol, Pistol, Fist}, Returns::AfterRespawn, true},
    {"Fuel thieves", 100, 900, {Pistol, AK47, AK47}, Returns::Never, true},
    {"Fort squatters", 130, 1500, {AK47, AK47, AK47}, Returns::Never, true},
    {"Park toughs", 60, 80, {Fist, Fist, Pistol}, Returns::Always, false},
    {"Pier rats", 70, 120, {Fist, Pistol, Pistol}, Returns::Always, false},
};

// Taken off a gang's health to give the lower bound, so the Dockers at 90 range from 70 to 90.
constexpr int kHealthSpread = 20;

void AddGangSite(Object& sites, const Gang& gang, const City::Places::Camp& camp) {
    Object& site = sites.AddChild(gang.name, camp.centre);
    for (const Pose& member : camp.members) site.AddChild("Member").Place(member.position, member.rotation);

    BandObject& band = site.Add<BandObject>();
    band.RefreshPosition();
    band.minHP = gang.health - kHealthSpread;
    band.maxHP = gang.health;
    band.weapons.assign(gang.weapons.begin(), gang.weapons.end());
    band.money = gang.money;
    band.visionRadius = 20.0f;
    band.activateDistance = 110.0f;
    // Kept 15 beyond the activation distance, so that a player who lingers at the edge does not
    // switch the gang on and off.
    band.deactivateDistance = 125.0f;
    band.agressChance = gang.hostile ? 100 : 0;
    band.oneSpawnInSession = gang.returns == Returns::AfterRespawn;
    band.onlyOneSpawnInGame = gang.returns == Returns::Never;
}

}  // namespace

void AddGangSites() {
    const auto& camps = City::Places::Get().gangSites;
    Object& sites = Object::Create("Gang sites");
    for (std::size_t i = 0; i < std::size(kGangs); ++i) AddGangSite(sites, kGangs[i], camps.at(i));
    // Comes after the loop, so that each site is already in place when the list is refreshed.
    sites.Add<BandManager>().RefreshBandList();
}

void AddWorldTanks() {
    Object& tanks = Object::Create("World tanks");
    for (const Pose& place : City::Places::Get().worldTanks) {
        // Must be read before AddChild: the count is 0 just for the first place, so that tank
        // alone gets oneLife = false.
        const bool guardsTheBase = tanks.ChildCount() == 0;
        Object& tank = tanks.AddChild("World tank", place);
        BuildTank(tank, Fraction::Enemy);
        AITankScene& crew = tank.Add<AITankScene>();
        crew.visionRadius = 40.0f;
        crew.damage = 110.0f;  // The player takes a fifth of it.
        crew.fireDelay = 4.5f;
        crew.hP = 1500.0f;
        crew.oneLife = !guardsTheBase;
    }
}

}  // namespace Corvid::Content
