#pragma once

#include "core/Prelude.h"

namespace Corvid::Missions {

// The authored missions, one record type for each kind. A record's `ID` is its index in the director's list. The fields
// that end in `_pos` are places in the scene.

struct CarPoints {
    int ID = 0;
    Template carpoints_car;
    Ref<Object> carpoints_car_pos;
    Ref<Object> carpoints_player_pos, carpoints_our_car_pos;  ///< Afterwards.
    Refs<Object> carpoints_points;                            ///< Inactive until their turn; each carries a CarPoint.
    float carpoint_StartTime = 30.0f;
    float carpoint_timePlus = 10.0f;
    std::vector<bool> mis_carpoints_points;  ///< Passed in this run.
    int money = 0;
    ClipPtr music;
};

struct Boat {
    int ID = 0;
    Template boatRoad;  ///< Scenery for the course; optional.
    Template boat;
    Ref<Object> boat_pos, end_player_pos, end_car_pos;
    Refs<Object> boat_points;  ///< Each carries a BoatPoint.
    std::vector<bool> mis_boat_points;
    int money = 0;
};

struct HeliPoints {
    int ID = 0;
    Template helic;
    Ref<Object> helic_pos;
    Ref<Object> helic_player_pos, helic_our_car_pos;  ///< Afterwards.
    Refs<Object> helic_points;                        ///< Each carries a HeliPoint.
    std::vector<bool> mis_helic_points;
    Refs<Object> hiddenObjs;  ///< Scenery that is hidden during the flight.
    int money = 0;
    ClipPtr music;
};

struct CarTheft {
    int ID = 0;
    Ref<Object> cartheft_player_pos, cartheft_our_car_pos;  ///< At the start and afterwards.
    std::vector<Template> cartheft_targets;                 ///< Each carries a CarSafe.
    Ref<Animator> cartheft_door;                            ///< With the flag "up".
    Ref<Object> cartheft_boxGate;                           ///< Blocks the way in while the door is down.
    Ref<Object> cartheft_trig;                              ///< Carries a MisTheftGateTrig.
    int money = 0;
    ClipPtr music;

    void DoorUp() const;
    void DoorDown() const;
};

struct TargetPos {
    Ref<Object> car_pos;
    Refs<Object> bouncers_pos;
};

struct CarTheftOnPoint : CarTheft {
    std::vector<Template> cartheft_bouncers;
    std::vector<TargetPos> cartheft_target_pos;  ///< One is drawn for each run.
};

struct CarTheftUnderway : CarTheft {
    std::vector<Template> cartheft_drivers;
};

struct Trailer {
    int ID = 0;
    Ref<Object> trailer_player_pos, trailer_our_car_pos;  ///< At the start, where the truck stands, and afterwards.
    Template trailer;      ///< A place with a StopPlaceTrailer, and the trailer as its child "PointTrailer".
    Template trailer_car;  ///< The truck, with the hitch as its child "PointAttach".
    Ref<Object> trailer_pos_start;
    Refs<Object> trailer_pos_end;  ///< One is drawn for each run.
    int money = 0;
    ClipPtr music;
};

/// One target of a range course.
struct TargetCreate {
    int ID = 0;              ///< Of the director's `tireSpawns`.
    float speedMove = 0.0f;  ///< Metres a second.
    float direction = 0.0f;  ///< Metres that it slides along the spawn point's forward.
    float lifeTime = 0.0f;   ///< Seconds that it stands afterwards.
    float timeToNext = 0.0f;
};

struct ShootingRange {
    int ID = 0;
    int weaponID = 0;      ///< The weapon that is lent.
    Ref<Object> weaponUI;  ///< Its button.
    std::vector<TargetCreate> targets;
    int money = 0;
    ClipPtr music;
};

struct Way {
    Refs<Object> points;       ///< A route, from its start.
    Refs<Object> pos_enemies;  ///< Two places for gunmen on foot.
};

struct Sniper {
    int ID = 0;
    std::vector<Way> sniper_ways;
    std::vector<Template> sniper_targets;  ///< Each carries an AIMovepoint.
    int waves = 0;
    float timeToNext = 2.0f;
    Ref<Object> sniper_player_pos, sniper_end_player_pos, sniper_end_car_pos;
    ClipPtr music;
};

struct RPG {
    int ID = 0;
    std::vector<Way> rpg_ways;
    std::vector<Template> rpg_targets;  ///< Each carries a CarRPGMove.
    std::vector<Template> rpg_drivers;
    int waves = 0;
    Ref<Object> rpg_player_pos, rpg_end_player_pos, rpg_end_car_pos;
    ClipPtr music;
};

struct KillingBandits {
    int ID = 0;
    Template props;  ///< Optional.
    std::vector<Way> bands_ways;
    std::vector<Template> bands_cars;     ///< With two seats each, since a car counts as two enemies.
    std::vector<Template> bands_drivers;  ///< At least one for each car; each carries a Bandit.
    int waves = 0;
    Ref<Object> bands_player_pos, bands_end_player_pos, bands_end_car_pos;
    int money = 0;
    ClipPtr music;
};

struct NightClub {
    int ID = 0;
    Template nightClub;
    std::vector<Template> dancers;  ///< The first half are men.
    Refs<Object> dancers_pos;
    std::vector<Template> bandits;  ///< Each carries a Bandit.
    Refs<Object> bandits_pos;
    Ref<Object> player_pos, end_player_pos, end_car_pos;
    int money = 0;
    ClipPtr music;
};

struct BattleHelic {
    int ID = 0;
    Template helic;
    Template props;       ///< Optional.
    Refs<Object> points;  ///< Where the gunship appears, three for its approach, and then those that it circles by.
    Ref<Object> player_pos, end_player_pos, end_car_pos;
    int money = 0;
    ClipPtr music;
};

struct TwoHelic {
    int ID = 0;
    Template helic;
    Template props;
    Refs<Object> pointsForFirst;  ///< As those of BattleHelic.
    float waitingTime = 0.0f;     ///< Seconds until the second comes.
    Refs<Object> pointsForSecond;
    Ref<Object> player_pos, end_player_pos, end_car_pos;
    int money = 0;
    ClipPtr music;
};

struct TanksPos {
    struct EnemyTank {
        Ref<Object> enemy_pos;
        float vision = 0.0f;  ///< Metres.
    };

    Ref<Object> plTank;
    std::vector<EnemyTank> enemyTanks;
};

struct TankVsTanks {
    int ID = 0;
    Template tank;
    Template enemyTank;               ///< The same in other colours.
    std::vector<TanksPos> tanks_pos;  ///< One is drawn for each run.
    Ref<Object> end_player_pos, end_car_pos;
    int money = 0;
    ClipPtr music;
};

struct Carmageddon {
    int ID = 0;
    Template props;  ///< Optional.
    int maxPeople = 0;
    std::vector<Template> cars;  ///< The player's, and then one for each further start point.
    std::vector<Template> drivers;
    Refs<Object> points;  ///< That fighters and cars go by, and where repair kits lie.
    Refs<Object> startPoints;
    std::vector<Template> people;
    Ref<Object> end_player_pos, end_car_pos;
    ClipPtr music;
};

}  // namespace Corvid::Missions
