/*
 * Makes contact sheets of people and guns in the studio. CaptureCast builds every look of the
 * listed roles, one after another, in front of a camera that the caller has placed. Film instead
 * takes a list of Takes and gives each a row of eight pictures of a moving person; Moving and
 * Playing make the functions that set him going. Models stand on the same spot, so each is
 * switched off after its pictures and before the next is built.
 */
#include "content/people/Pace.h"
#include "content/people/PersonModel.h"
#include "content/weapons/GunModels.h"
#include "platform/animation/Animator.h"
#include "platform/render/MeshRenderer.h"
#include "shots/View.h"

namespace Shots {
namespace {

using namespace Corvid::Content;

// A fixed box, not one fitted to each model, so that differences in height show from cell to cell.
constexpr Bounds kOnePerson{{-0.35f, 0.0f, -0.35f}, {0.35f, 1.9f, 0.35f}};
constexpr Role kRoles[] = {Role::Player,  Role::Partner,  Role::Police,  Role::Swat,
                           Role::Soldier, Role::Gangster, Role::Citizen, Role::Dancer};

/// A picture of each look, with the camera where it is.
std::vector<Bitmap> CaptureCast(Stage& stage, bool far = false) {
    std::vector<Bitmap> pictures;
    for (const Role role : kRoles) {
        for (int variant = 0; variant < std::ssize(LooksOf(role)); ++variant) {
            Object& person = Instantiate([&](Object& model) { BuildPersonModel(model, role, variant); });
            auto& skin = person.Need<MeshRenderer>();
            // Swaps in the first of the simpler meshes at the near camera, so that its shape can
            // be judged. A model needs at least one such mesh.
            if (far) skin.mesh = skin.farther.front().mesh;
            stage.Frames(2);
            pictures.push_back(stage.Capture());
            // Clears the spot for the next look.
            person.SetActive(false);
        }
    }
    return pictures;
}

const View kPeople("people", [](Stage& stage) {
    stage.Studio();
    stage.SetSize(200, 400);
    stage.Frame(kOnePerson, 22.0f, 6.0f);
    stage.Save(Grid(CaptureCast(stage), 9));
    stage.Frame(kOnePerson, 150.0f, 12.0f);
    stage.Save(Grid(CaptureCast(stage), 9), "backs");
    stage.SetSize(240, 280);
    // A small box at head height, 1.58 m up, in place of the whole body.
    stage.Frame(Bounds::Around({0.0f, 1.58f, 0.0f}, {0.12f, 0.26f, 0.12f}), 24.0f, 3.0f);
    stage.Save(Grid(CaptureCast(stage), 7), "faces");
    stage.SetSize(100, 200);
    stage.Frame(kOnePerson, 22.0f, 6.0f);
    stage.Save(Grid(CaptureCast(stage, true), 14), "far");
});

/// One row of a sheet: what sets the person going, and for how long he is watched.
struct Take {
    // Called once, after the model has had a frame.
    std::function<void(Animator&)> begin;
    // Shared out over the eight columns.
    float seconds;
    float yaw = 80.0f;
    bool settles = true;  ///< The pictures start once the fades are over.
};

void Film(Stage& stage, const std::vector<Take>& takes, Role role = Role::Player) {
    constexpr int kColumns = 8;
    stage.Studio();
    stage.SetSize(230, 280);
    std::vector<Bitmap> pictures;
    // Roles other than the player change looks from row to row, so such a role needs at least as
    // many looks as there are takes. The player keeps look 0.
    for (int variant = 0; const Take& take : takes) {
        Animator& animator = BuildPersonModel(Object::Create("Person"), role, role == Role::Player ? 0 : variant++);
        stage.Frame(kOnePerson, take.yaw, 8.0f);
        stage.Frames(1);
        take.begin(animator);
        // Half a second would use up a short move, so a take that doesn't settle is pictured from
        // its first frame on.
        stage.Seconds(take.settles ? 0.5f : Engine::kFrameTime);
        // The picture comes before the step, so the last one is at seven eighths of the time and a
        // looping move doesn't show its first pose twice. With 1.12 seconds the pictures are 0.14
        // apart, in two steps of 0.07.
        for (int i = 0; i < kColumns; ++i) {
            pictures.push_back(stage.Capture());
            for (int half = 0; half < 2; ++half) stage.engine.Frame(take.seconds / kColumns / 2.0f);
        }
        animator.Self().SetActive(false);
    }
    stage.Save(Grid(pictures, kColumns));
}

// Captures by value, since the returned function is called after these arguments have gone.
auto Moving(float amount, std::vector<AnimId> flags = {}, float aside = 0.0f) {
    return [=](Animator& animator) {
        animator.SetFloat("vertical", amount);
        animator.SetFloat("horizontal", aside);
        for (const AnimId flag : flags) animator.SetBool(flag, true);
    };
}

auto Playing(AnimId state, AnimId parameter = "vertical", float value = 0.0f) {
    // The parameter is set before Play, so that the state starts with the right value.
    return [=](Animator& animator) {
        animator.SetFloat(parameter, value);
        animator.Play(state);
    };
}

// The faster the pace, the shorter the time watched, as strides get quicker. The stroll is shown
// from two sides.
const View kWalk("walk", [](Stage& stage) {
    Film(stage,
         {{Moving(Pace::kStrollShare), 1.12f, 90.0f},
          {Moving(Pace::kStrollShare), 1.12f, 30.0f},
          {Moving(0.3f), 0.9f},
          {Moving(0.5f), 0.76f}},
         Role::Citizen);
});

const View kRun("run", [](Stage& stage) {
    Film(stage, {{Moving(1.0f), 0.66f, 90.0f},
                 {Moving(1.0f), 0.66f, 165.0f},
                 {Moving(1.0f, {"sprint"}), 0.56f},
                 {Moving(1.0f, {"crouch"}), 0.78f}});
});

const View kPunch("punch", [](Stage& stage) {
    std::vector<Take> takes;
    for (const float blow : {0.0f, 1.0f, 2.0f, 3.0f, 4.0f}) {
        // The aimed stance is put in place first, and the blow is played over it. `punchRandom`
        // picks which blow, so the sheet has one row for each of the five values.
        const auto begin = [=](Animator& animator) {
            animator.Play("Aimed Steps");
            animator.SetBool("aiming", true);
            Playing("Punch", "punchRandom", blow)(animator);
        };
        takes.push_back({begin, 0.46f, 60.0f, false});
    }
    Film(stage, takes);
});

const View kDances("people-dances", [](Stage& stage) {
    std::vector<Take> takes;
    for (const AnimId dance : {"ADance", "BDance", "CDance", "DDance"}) takes.push_back({Playing(dance), 1.1f, 15.0f});
    Film(stage, takes, Role::Dancer);
});

const View kTroubles("people-troubles", [](Stage& stage) {
    Film(stage, {{Moving(1.0f, {"Water"}), 1.0f, 60.0f},
                 {Moving(0.0f, {"Falling"}), 0.7f, 30.0f},
                 {Moving(0.0f, {"Flame"}), 0.9f, 30.0f},
                 {Playing("Fright"), 1.0f, 40.0f, false},
                 {Moving(0.0f, {"aiming"}, 1.0f), 0.62f, 170.0f}});
});

const View kWeapons("weapons", [](Stage& stage) {
    stage.Studio();
    stage.SetSize(440, 250);
    std::vector<Bitmap> pictures;
    for (const GunModel& model : GunModels()) {
        Object& gun = Object::Create("Gun", At(kUp * 20.0f, 70.0f));
        BuildGunModel(gun, model.weaponId);
        // Fitted to the gun itself, so a pistol fills its cell as a rifle does, and sizes can't be
        // compared across the sheet.
        stage.Frame(gun, 0.0f, 12.0f);
        pictures.push_back(stage.Capture());
        gun.SetActive(false);
    }
    stage.Save(Grid(pictures, 4));
});

}  // namespace
}  // namespace Shots
