#pragma once

#include <array>
#include <vector>

#include "platform/math/Pose.h"

namespace Corvid::Content::City {

using Platform::Pose;
using Platform::Vec3;

/// A box that stands on `pose`.
struct Area {
    Pose pose;
    Vec3 size;

    Vec3 Centre() const { return pose.position + Platform::kUp * (size.y * 0.5f); }
};

/// Points on the ground, in order, with a clear straight run from each to the next.
using Route = std::vector<Vec3>;

enum class Caper {
    ShootingRange,
    CarRace,
    GuardedTheft,
    RoadTheft,
    Trailer,
    BoatRace,
    HelicopterFlight,
    Sniper,
    Rocket,
    GangWaves,
    NightClub,
    Arena,
    Gunship,
    Tanks,
    TwoGunships,
};

inline constexpr int kCaperCount = static_cast<int>(Caper::TwoGunships) + 1;

/// Where everything that the game puts on the island belongs. Every pose is on the ground (or the water) and faces the
/// way that its user should; lift what needs lifting. Asking for them is cheap, and builds no scenery.
struct Places {
    struct MissionStart {
        Pose marker;  ///< On a pavement.
        Pose player;  ///< Outside the marker.
        Pose car;
    };

    struct Camp {
        Pose centre;  ///< Of a gang; in a guarded lot, the car.
        std::vector<Pose> members;
    };

    struct Garage {
        Area door;      ///< Its pose looks in.
        Area approach;  ///< Covers the forecourt, the doorway and the hall.
        Area inside;    ///< Far enough in for the door to shut behind a car.
        Pose outside;   ///< For someone on foot, clear of the approach.
        Pose sign;      ///< Over the door, looking in, for a clock.
    };

    struct PoliceYard {
        Area gate;      ///< Its pose looks into the yard.
        Area approach;  ///< Reaches equally far to both sides of the gate.
        Area sellPoint;
        Pose outside;
    };

    struct Range {
        Pose stand;
        std::vector<Pose>
            targets;  ///< Three rows of three, near to far. They look to the shooter's right and have 3 m to slide.
    };

    struct Club {
        Area room;
        Pose player;
        std::vector<Pose> dancers, gang;
        std::vector<Vec3> lights;  ///< Over the dance floor.
    };

    struct Overlook {
        Pose spot;
        std::vector<Route> routes;
    };

    struct GangWay {
        Route drive;  ///< From the street into the yard.
        std::vector<Pose> onFoot;
    };

    struct Battlefield {
        Area area;
        Pose player;
        std::vector<Pose> enemies;  ///< Of the tank field.
        std::vector<GangWay> ways;  ///< Of the gang ground.
    };

    struct Arena {
        Area floor;
        Area exit;  ///< Across the outer end of the only gateway.
        std::vector<Pose> starts;
        std::vector<Vec3> points;
    };

    struct Course {
        Pose start;
        std::vector<Vec3> checkpoints;
    };

    Pose playerStart, partner, ownCar, tankSpot;
    std::vector<Pose> savePoints;
    std::vector<Pose> cashMachines;  ///< With their backs to a wall.
    std::vector<Pose> pickups, hiddenTargets;
    std::vector<Camp> gangSites;
    std::vector<Pose> worldTanks, policeCars, garageCars, parkedCars;
    Pose bike, helicopter, boat, taxi, cargoVan;  ///< Free to take.

    /// At the kerb, which is on their right. Each has room for a parking box of 3 by 7 m.
    std::vector<Pose> taxiPlaces, cargoPickups, cargoDrops;

    std::array<MissionStart, kCaperCount> missions;

    Garage saleGarage, theftGarage, homeGarage;
    PoliceYard policeYard;
    std::vector<Camp> theftLots;
    Pose truck, trailerPickup;  ///< The truck stands ahead of the trailer, in line with it.
    std::vector<Pose> trailerDrops;
    Range range;
    Club club;
    Overlook sniperRoof;  ///< Its routes cross the plaza on foot.
    Overlook rocketRoof;  ///< Its routes are for cars.
    Battlefield gangGround, gunshipGround, tankField;
    Arena arena;
    Course carRace, boatRace, flight;

    /// Each of the above once more, so that the scenery can keep clear of them.
    struct Spot {
        enum class Use { Person, Vehicle, Perch };  ///< Nobody needs to walk to a perch.

        Pose pose;
        Use use;
    };
    std::vector<Spot> spots;

    static const Places& Get();

    const MissionStart& Start(Caper caper) const { return missions[static_cast<int>(caper)]; }
    bool IsAnyWithin(Vec3 point, float radius) const;
};

}  // namespace Corvid::Content::City
