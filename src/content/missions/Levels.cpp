/*
 * Joins the story to the world: looks up a chapter's places, reward and music for a level's
 * record, makes the empty objects that such records point at, and runs the level builders one
 * after another.
 */
#include "content/missions/Levels.h"

#include "content/missions/Story.h"
#include "content/sound/Sounds.h"

namespace Corvid::Content {

Terms TermsOf(RepeatMissions type) {
    const Chapter& chapter = ChapterOf(type);
    const auto& start = City::Places::Get().Start(chapter.caper);
    return {Mark(start.player), Mark(start.car), chapter.reward, Clip(chapter.music)};
}

Object& Mark(const Pose& pose) {
    return Object::Create("Mark", pose);
}

Refs<Object> Marks(const std::vector<Pose>& poses) {
    Refs<Object> marks;
    for (const Pose& pose : poses) marks.emplace_back(Mark(pose));
    return marks;
}

Refs<Object> Marks(const City::Route& route) {
    Refs<Object> marks;
    float yaw = 0.0f;
    for (std::size_t i = 0; i < route.size(); ++i) {
        // The last point has no next one and keeps the yaw before it: of three points, the third
        // looks the way the second does. A route of one point keeps yaw 0.
        if (i + 1 < route.size()) yaw = YawOf(route[i + 1] - route[i]);
        marks.emplace_back(Mark(At(route[i], yaw)));
    }
    return marks;
}

void AddLevels(const Backstage& backstage) {
    AddCarRace(backstage);
    AddBoatRace(backstage);
    AddFlight(backstage);
    AddThefts(backstage);
    AddHaulage(backstage);
    AddTankBattle(backstage);
    AddArena(backstage);
    AddRange(backstage);
    AddSniperRoof(backstage);
    AddRocketRoof(backstage);
    AddGangYard(backstage);
    AddGunshipBattles(backstage);
    AddClub(backstage);
}

}  // namespace Corvid::Content
