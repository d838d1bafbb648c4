#pragma once

#include "content/city/Places.h"
#include "content/scenes/game/GameScene.h"
#include "missions/director/RepeatMissionManager.h"

// A level fills in the director's record for one type of mission, and builds what that record refers to.
namespace Corvid::Content {

struct Backstage {
    GameScene& scene;
    RepeatMissionManager& director;
};

/// What the story has settled for a type of mission.
struct Terms {
    Ref<Object> player, car;  ///< Where they stand afterwards, beside its start point.
    int money = 0;
    ClipPtr music;
};

Terms TermsOf(RepeatMissions type);

/// An empty object, for a record's field that wants a place.
Object& Mark(const Pose& pose);
Refs<Object> Marks(const std::vector<Pose>& poses);

/// Each looks towards the next.
Refs<Object> Marks(const City::Route& route);

/// All of the following.
void AddLevels(const Backstage& backstage);

void AddCarRace(const Backstage& backstage);
void AddBoatRace(const Backstage& backstage);
void AddFlight(const Backstage& backstage);
void AddThefts(const Backstage& backstage);
void AddHaulage(const Backstage& backstage);
void AddTankBattle(const Backstage& backstage);
void AddArena(const Backstage& backstage);

void AddRange(const Backstage& backstage);
void AddSniperRoof(const Backstage& backstage);
void AddRocketRoof(const Backstage& backstage);
void AddGangYard(const Backstage& backstage);
void AddGunshipBattles(const Backstage& backstage);
void AddClub(const Backstage& backstage);

}  // namespace Corvid::Content
