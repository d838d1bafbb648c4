#pragma once

#include "core/Prelude.h"
#include "missions/director/Records.h"
#include "missions/director/RepeatMissions.h"
#include "vehicles/entry/DriveVehicle.h"

namespace Corvid {

namespace Missions {

/// The mission that was started last, and where the player and his car go after it.
struct CurrentMission {
    RepeatMissions repeatMission = RepeatMissions::None;
    int missionID = 0;
    Ref<Object> playerPos;
    Ref<Object> carPos;
};

}  // namespace Missions

/// The mission director. It runs one mission at a time as a routine over its record; props and actors report to its
/// blackboard, and the routine watches that. The outcome is PlayerManager's.
class RepeatMissionManager : public Component {
public:
    static inline Ref<RepeatMissionManager> inst;

    std::vector<Missions::CarPoints> missions_CarPoints;
    std::vector<Missions::Boat> missions_Boat;
    std::vector<Missions::HeliPoints> missions_HeliPoints;
    std::vector<Missions::CarTheftOnPoint> missions_CarTheft;
    std::vector<Missions::CarTheftUnderway> missions_CarTheft_Way;
    std::vector<Missions::Trailer> missions_Trailer;
    std::vector<Missions::ShootingRange> missions_Range;
    std::vector<Missions::Sniper> missions_Sniper;
    std::vector<Missions::RPG> missions_RPG;
    std::vector<Missions::KillingBandits> missions_Bands;
    std::vector<Missions::NightClub> missions_Club;
    std::vector<Missions::BattleHelic> missions_BattleHelic;
    std::vector<Missions::TwoHelic> missions_TwoHelic;
    std::vector<Missions::TankVsTanks> missions_Tanks;
    std::vector<Missions::Carmageddon> missions_Carmageddon;

    Ref<CarLine> carLine;
    Ref<Object> garage;     ///< Where a stolen car is to be brought.
    Template cartheft_key;  ///< Carries a CarKey.
    Template targetTire;    ///< The range's target.
    Template tireObj;       ///< The range's props; optional.
    Refs<Object> tireSpawns;
    Ref<Object> range_player_pos, end_range_player_pos, end_range_car_pos;
    Ref<Object> weaponUI_sniper, weaponUI_rpg;  ///< The buttons of the lent weapons.
    Template CarHeal;
    Ref<Object> arenaTimer;         ///< Its first child has the Text for the time, its second that for the score.
    Ref<Object> heliBar, heliBar2;  ///< Each has an Image on a descendant named "HP".

    Missions::CurrentMission currentMission;
    bool missionOn = false;
    bool missionStop = false;  ///< The mission is being wound up.
    bool second = false;       ///< The world has been cleared already, so a retry need not.
    Refs<Object> missionObjects;

    // The blackboard. Each routine resets what it watches.
    bool trig = false;        ///< The objective has happened.
    bool takeWeapon = false;  ///< The lent weapon's button was pressed.
    int hits = 0;
    int counter = 0;
    float timer = 0.0f;
    float tKit = 0.0f;  ///< Seconds until the arena's next repair kit.

    /// A record that does not exist is logged, and nothing starts.
    void StartMission(RepeatMissions mission, int ID);
    void StartMission(const Missions::CurrentMission& cm) { StartMission(cm.repeatMission, cm.missionID); }

    /// Leaves `missionOn` and `second` to the caller.
    void StopMission();
    void MisObjsClear();
    void DelMisObj(Object& go);

    /// Makes `object` go away with the mission.
    Object& Own(Object& object);

    /// Rises whenever a mission's objects are cleared away; see MissionProp.
    int Attempt() const { return attempt; }

    /// A car on the route `pos`, with someone from `driver` in every seat. With `agr` they get out and fight at its
    /// end.
    Object& CreateMissionCarWithBandits(const Template& car, const std::vector<Template>& driver,
                                        const Refs<Object>& pos, bool agr, bool drop);

    /// A car in traffic, a few hundred metres away.
    Object& CreateMissionCarWithDriver(const Template& car, const Template& driver);

    /// A node whose squared distance to the player lies between the two, or else any.
    Node& NodeDis(float minD, float maxD) const;

    /// The record of the theft that is running, if one is.
    const Missions::CarTheft* RunningTheft(int ID) const;

    Refs<Object> GetArenaPoints() const;
    void GivePeopleToArena() { Start(GPTA()); }
    void GiveCarToArena() { Start(GCTA()); }

private:
    struct Race;

    /// Whether the city stays alive during a mission.
    enum class Crowd { Stays, Leaves };

    void OnCreate() override { inst = this; }
    void OnFrame() override;

    /// False when `records` has none with that ID.
    template <class Record>
    bool Launch(RepeatMissions mission, int ID, std::vector<Record>& records,
                Routine (RepeatMissionManager::*body)(Record&));
    bool Launch(RepeatMissions mission, int ID);
    void UndoStaging();
    void ShowHiddenScenery();

    /// Fades out and clears the world, unless this is a retry.
    Routine Prologue(Crowd crowd);

    /// Fades in on the set-up, and shows `objective` if there is one.
    Routine Reveal(std::string objective = {}, Wait (*seconds)(float) = RealSeconds);

    /// `achievement` may be null.
    void Finale(int reward, const char* achievement, bool outCar);

    /// A vehicle of the mission, which no pool will ever get.
    Object& OwnVehicle(const Template& vehicle, Vec3 position, Quat rotation);
    Object& OwnVehicle(const Template& vehicle, const Object& place) {
        return OwnVehicle(vehicle, place.Position(), place.Rotation());
    }
    Object& OwnPerson(const Template& person, const Object& place);

    void PutPlayerAt(const Object& place);
    void PutPlayerIn(DriveVehicle::Vehicle kind, const Template& vehicle, const Object& place);
    void SeatActor(const Template& person, Object& car, int sit, bool drop);
    Object& PlaceEnemy(const Template& person, const Object& place, bool fear, bool drop);

    /// Lasts until the player has pressed `button`.
    Routine LendWeapon(int weaponID, int magazines, Ref<Object> button, float messageSeconds);
    void TakeWeaponBack();

    /// A random index below `count` other than `last`, where there is another.
    static int DrawOther(int count, int last);

    /// Lasts `seconds` of game time, or until a kill takes `hits` past `wave`.
    Routine WaitOutWave(float seconds, int wave);

    Routine CarPoints(Missions::CarPoints& cp);
    Routine Boat(Missions::Boat& b);
    Routine HeliPoints(Missions::HeliPoints& hp);
    Routine RunRace(Race race);

    Routine CarTheftOnPoint(Missions::CarTheftOnPoint& ct);
    Routine CarTheftUnderway(Missions::CarTheftUnderway& ct);
    void StageTheft(const Missions::CarTheft& ct, Object& car);
    Routine RunTheft(const Missions::CarTheft& ct, std::string objective, const char* achievement);

    Routine Trailer(Missions::Trailer& tr);
    Object& MarkTrailerPlace(const Template& place, const Object& at);

    Routine ShootingRange(Missions::ShootingRange& sr);
    Routine CountDown();

    Routine Sniper(Missions::Sniper& s);
    void SendWalker(const Template& person, const Missions::Way& way);
    Routine RPG(Missions::RPG& r);
    Routine KillingBandits(Missions::KillingBandits& kb);
    Routine SendGangWaves(const Missions::KillingBandits& kb);
    void SendGunman(const Template& person, const Object& place);
    Routine NightClub(Missions::NightClub& nc);
    void FillClub(const Missions::NightClub& nc);

    Routine BattleHelic(Missions::BattleHelic& bh);
    Routine TwoHelic(Missions::TwoHelic& th);
    void StageGunshipBattle(const Template& props, const Object& playerPos, const ClipPtr& music);
    void SendGunship(const Template& helic, const Refs<Object>& points, int ID);
    Routine Tanks(Missions::TankVsTanks& tvt);

    Routine Carmageddon(Missions::Carmageddon& c);
    void StageArena(const Missions::Carmageddon& c);
    void ShowArenaScore();
    void SendFighter();
    const Missions::Carmageddon& Arena() const { return missions_Carmageddon.at(currentMission.missionID); }
    Routine GPTA();
    Routine GCTA();

    RoutineHandle curMission;
    int attempt = 0;
    bool timerOnDeath = false;     ///< `timer` runs down, and its end fails the mission.
    bool timerOnSpawn = false;     ///< `timer` just runs down.
    bool timerArenaSpawn = false;  ///< So does `tKit`.
};

}  // namespace Corvid
