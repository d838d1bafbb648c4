/*
 * Films particle effects as contact sheets, a row of cells for each effect. A table of subjects
 * goes to Strips, which returns a script. When the script runs, it sets up a bare studio with a
 * ground to collide with, calls Film once per subject and saves all the cells as one grid. Film
 * plays the effect on an object that may travel, and captures it at the shares of its time listed
 * in kMoments. The grid lines up because Film adds exactly one cell per moment, and the column
 * count comes from that same array.
 */
#include "content/effects/Effects.h"
#include "platform/physics/Collider.h"
#include "platform/render/Graphics.h"
#include "shots/View.h"

namespace Shots {
namespace {

using namespace Corvid::Content;

// Must rise, since Film counts frames forwards from one moment to the next. The early ones lie
// close together, where a burst changes fastest. With 2 seconds the pictures fall on frames 2, 7,
// 17, 30, 48, 72 and 102.
constexpr float kMoments[] = {0.02f, 0.06f, 0.14f, 0.25f, 0.4f, 0.6f, 0.85f};  ///< Shares of a subject's time.

struct Subject {
    // Returns the system that Film then starts, which may be one of several on the object.
    std::function<ParticleSystem&(Object&)> add;
    float extent;  ///< Metres that a cell shows.
    float seconds;
    // Also the least height at which the camera aims; see `middle` in Film.
    float height = 0.1f;
    float speed = 0.0f;  ///< Of its object, which travels the way that it points.
    float ahead = 0.0f;  ///< Metres by which the camera looks in front of it.
};

void Film(Stage& stage, const Subject& subject, std::vector<Bitmap>& cells) {
    Object& object = Object::Create("Effect", At(kUp * subject.height, -90.0f));
    ParticleSystem& system = subject.add(object);
    system.emitting = true;
    system.Play();
    int frame = 0;
    for (const float moment : kMoments) {
        // Rounding can give a short effect the same frame twice, so each picture comes at least
        // one frame after the last. At 0.2 seconds the plain results 0, 1, 2, 3, 5, 7, 10 become
        // 1, 2, 3, 4, 5, 7, 10.
        for (const int until = std::max(RoundToInt(moment * subject.seconds * 60.0f), frame + 1); frame < until;
             ++frame) {
            object.SetPosition(object.Position() + object.Forward() * (subject.speed * Engine::kFrameTime));
            stage.Frames(1);
        }
        // Aiming at 0.36 of the extent puts a ground effect low in its cell, with room above it to
        // rise: 10 m at height 0.1 aims at 3.6 m. An effect that is already higher than that is
        // aimed at directly.
        const Vec3 middle =
            object.ToWorld(kForward * subject.ahead).WithY(std::max(subject.height, 0.36f * subject.extent));
        // The distance grows with the extent, so large and small effects fill their cells alike:
        // 10 m puts the camera 14 m back and 2.5 m up.
        stage.Look(middle + Vec3{0.0f, 0.25f, 1.4f} * subject.extent, middle, 40.0f);
        cells.push_back(stage.Capture());
    }
    // The frame after this keeps the old effect out of the next row.
    object.Destroy();
    stage.Frames(1);
}

View::Script Strips(std::vector<Subject> subjects) {
    // The script owns the subjects, because it runs after the table that they were built from has
    // gone.
    return [subjects = std::move(subjects)](Stage& stage) {
        stage.Studio();
        Graphics::SetQuality(0);
        // The box is 1 m thick and centred half a metre down, which puts its top at height zero.
        Object::Create("Ground", At(kUp * -0.5f)).Add<BoxCollider>({.size = {400.0f, 1.0f, 400.0f}});
        stage.SetSize(240, 200);
        std::vector<Bitmap> cells;
        for (const Subject& subject : subjects) Film(stage, subject, cells);
        stage.Save(Grid(cells, std::size(kMoments)));
    };
}

const View kBlasts("effects-blasts", Strips({{AddExplosion, 10.0f, 2.0f},
                                             {AddBigExplosion, 16.0f, 3.0f, 1.0f},
                                             {AddCannonFlash, 6.0f, 1.0f, 2.0f, 0.0f, 2.0f},
                                             {AddBulletHit, 1.6f, 0.7f, 1.0f},
                                             {AddBlood, 1.6f, 0.6f, 1.0f},
                                             {[](Object& o) -> auto& { return AddMuzzleFlash(o);
}  // namespace
, 1.2f, 0.2f, 1.0f
}  // namespace Shots
}));

// The rocket's camera aims 4 m behind it, at the trail. The other effects here stand still and
// stretch forwards, or burn in place.
const View kWeapons("effects-weapons", Strips({{AddFlameJet, 10.0f, 1.5f, 1.4f, 0.0f, 4.5f},
                                               {AddRocketTrail, 10.0f, 1.0f, 3.0f, 30.0f, -4.0f},
                                               {AddGunshipTracers, 20.0f, 1.0f, 7.0f, 0.0f, 10.0f},
                                               {AddGunshipRocket, 30.0f, 0.8f, 10.0f, 0.0f, 15.0f},
                                               {AddBodyFire, 3.5f, 3.0f, 1.0f},
                                               {AddWreckFire, 8.0f, 5.0f, 0.8f}}));

const View kStreet("effects-street", Strips({{AddCrateDebris, 5.0f, 2.0f, 0.5f},
                                             {[](Object& o) -> auto& { return AddPropDebris(o, Color::Hex(0x4F9DA6));
}
, 4.0f, 2.0f, 0.5f
}
, {AddElectricSparks, 4.0f, 2.0f, 1.5f}, {AddConfetti, 5.0f, 2.0f, 1.0f}, {AddScatteredPaper, 4.0f, 2.0f, 0.7f}, {
    AddFallingLeaves, 6.0f, 2.5f, 3.0f
}
}));

// Film switches emission on but leaves the rate alone, so the rate for a full flame is set here.
ParticleSystem& AddFullBoost(Object& object) {
    ParticleSystem& flame = AddBoostFlame(object);
    flame.rate = 50.0f;
    return flame;
}

const View kTravel("effects-travel", Strips({{AddVehicleSmoke, 4.5f, 3.0f, 0.8f},
                                             {AddTyreSmoke, 5.0f, 1.5f, 0.1f, 10.0f, -2.0f},
                                             {AddFullBoost, 1.6f, 1.0f, 0.5f, 0.0f, 0.4f},
                                             {AddBoatSpray, 8.0f, 2.5f, 0.05f, 10.0f, -3.5f},
                                             {AddSplash, 3.5f, 1.3f, 0.05f},
                                             {AddSwimRipples, 3.0f, 3.0f, 0.05f, 1.0f},
                                             {AddHydrantSpray, 6.0f, 3.0f}}));

}  // namespace
}  // namespace Shots
