#pragma once

#include "content/city/Places.h"
#include "content/city/plan/Venue.h"

namespace Corvid::Content::City {

/// Fills in the Places, and notes every spot that it hands out.
class Surveyor {
public:
    Places Survey();

private:
    using Use = Places::Spot::Use;

    /// A spot on a venue's lot: x, z and yaw.
    struct Mark {
        float x, z, yaw = 0.0f;
    };

    Pose Note(const Pose& pose, Use use);
    Pose Stand(Venue venue, Mark mark) { return Note(SpotIn(venue, {mark.x, 0, mark.z}, mark.yaw), Use::Person); }
    Pose Park(Venue venue, Mark mark) { return Note(SpotIn(venue, {mark.x, 0, mark.z}, mark.yaw), Use::Vehicle); }
    Pose Perch(Venue venue, Vec3 at, float yaw = 0.0f) { return Note(SpotIn(venue, at, yaw), Use::Perch); }
    std::vector<Pose> Several(Venue venue, Use use, const std::vector<Mark>& marks);
    Pose OnPavement(Vec2 near);
    Pose AtKerb(Vec2 near);
    Places::Camp CampAt(Venue venue, Mark centre, Use use);

    void SurveyStart();
    void SurveyVehicles();
    void SurveyJobs();
    void SurveyFinds();
    void SurveyMissionStarts();
    void SurveyGarages();
    void SurveyInteriors();
    void SurveyOverlooks();
    void SurveyBattlefields();
    void SurveyArena();
    void SurveyCourses();

    Places places_;
};

}  // namespace Corvid::Content::City
