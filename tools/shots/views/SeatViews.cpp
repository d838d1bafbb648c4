/*
 * Films people getting in and out of a car seat and a bike saddle, and being pulled off them, as
 * sheets with one row of pictures per clip. CarSeat, CarDoor and BikeSeat build the props, and a
 * Rehearsal makes the actors, runs the frames and collects the pictures. The clips of a view share
 * one actor and one set of props, so each starts from where the last one left them. Their order
 * therefore matters.
 */
#include "content/kit/MeshBuilder.h"
#include "content/kit/Palette.h"
#include "content/people/PersonModel.h"
#include "content/people/Seating.h"
#include "platform/render/MeshRenderer.h"
#include "shots/View.h"
#include "vehicles/entry/SeatMoves.h"

// The seat clips on bare frames that are built to Seating.h, so that nothing hides the body.

namespace Shots {
namespace {

using namespace Corvid;
using namespace Corvid::Content;
using namespace Corvid::Content::Seating;

// Both the number of pictures taken of a clip and the width of the grid. They must agree, or a
// clip would not fill exactly one row.
constexpr int kColumns = 6;

Object& Show(Object& object, MeshBuilder& m) {
    object.Add<MeshRenderer>(m.Build(), MakeMaterial(), Shadow::Moving);
    return object;
}

Object& CarSeat() {
    MeshBuilder m;
    m.Paint(Palette::kIron).Box({0.0f, -0.03f, 0.2f}, {2.0f * kDoorAside, 0.06f, 1.4f});
    m.Paint(Palette::kCream).Box({0.0f, 0.5f * kCushionTop, 0.05f}, {0.5f, kCushionTop, 0.45f});
    // The frame sits on top of the cushion and leans back by kRecline. The box is given in that
    // frame, so its centre at 0.3, half its height, makes it tilt about its lower edge.
    m.Within({{0.0f, kCushionTop, kBackrestAt}, Quat::Euler(-kRecline, 0.0f, 0.0f)}, [&] {
        m.Box({0.0f, 0.3f, -0.04f}, {0.5f, 0.6f, 0.08f});
    });
    m.Paint(Palette::kIron).Cylinder(kWheelCentre, kWheelCentre + kForward * 0.02f, kWheelRadius);
    m.Paint(Palette::kTeal)
        .Tube({{-kDoorAside, 0.0f, kDoorRearEdge},
               {-kDoorAside, kHeadTop, kDoorRearEdge},
               {-kDoorAside, kHeadTop, 0.35f}},
              {0.02f});
    return Show(Object::Create("Seat", {kUp * kFloorHeight}), m);
}

Object& CarDoor(Object& seat) {
    MeshBuilder m;
    m.Paint(Palette::kTeal).Beam({0.0f, 0.58f, 0.0f}, {0.0f, 0.58f, kDoorRearEdge - kDoorHinge}, {0.04f, 0.16f});
    // The origin of the door is its hinge, and the beam runs back from there, so that turning the
    // object swings the door. As a child of the seat it shares the seat's height.
    return Show(seat.AddChild("Door", {{-kDoorAside, 0.0f, kDoorHinge}}), m);
}

Object& BikeSeat() {
    MeshBuilder m;
    m.Paint(Palette::kTeal).Box({0.0f, kSaddleTop - 0.2f, 0.05f}, {0.26f, 0.4f, 0.9f});
    // Runs from one grip to its mirror image across the middle.
    m.Paint(Palette::kIron).Cylinder(kBikeGrip, kBikeGrip.WithX(-kBikeGrip.x), 0.02f);
    return Show(Object::Create("Seat", {kUp * kBikeDrop}), m);
}

/// Films one clip after another, a row for each.
struct Rehearsal {
    explicit Rehearsal(Stage& where) : stage(where) {
        stage.Studio();
        stage.SetSize(300, 230);
    }

    /// `each` is called every frame with the clip's time.
    void Row(Animator& lead, const std::function<void(float)>& each = {}) {
        // Takes picture n once the clip has passed n sixths, so the first comes at 1/6 and the
        // last at the end. The clip must reach a normalized time of 1, or the loop does not
        // finish. At most one picture is taken per frame.
        for (int taken = 0; taken < kColumns;) {
            // Runs before the frame, so the callback sees the time that the previous frame
            // reached.
            if (each) each(lead.NormalizedTime(kDrivingLayer));
            stage.Frames(1);
            if (lead.NormalizedTime(kDrivingLayer) * kColumns < static_cast<float>(taken + 1)) continue;
            pictures.push_back(stage.Capture());
            ++taken;
        }
    }

    Animator& Actor(Role role, const Object& place, AnimId flag) {
        Animator& actor = BuildPersonModel(Object::Create("Actor", place.WorldPose()), role);
        actor.SetBool(flag, true);
        return actor;
    }

    /// Drags `victim` behind the stand point while `puller` plays his part, and lets him get up.
    void PullOut(Animator& puller, Animator& victim, const Object& stand) {
        // Behind the stand point by its forward vector, and a little above it.
        const Vec3 goal = stand.Position() - stand.Forward() + kUp * 0.2f;
        victim.SetBool("Pulled", true);
        PlaySeatMove(victim, "PulledStatus", 1.0f, "Pulled");
        Row(puller, [&](float t) {
            // The victim keeps his place for the first 30% of the puller's clip. The step is
            // scaled by the frame time, so his speed does not depend on the frame rate.
            if (t > 0.3f)
                victim.Self().SetPosition(MoveTowards(victim.Self().Position(), goal, kGlideSpeed * Time::Delta()));
        });
        PlaySeatMove(victim, "PulledStatus", 2.0f, "Pulled");
        // Now the victim's own clip sets the pace, and with no callback he stays where he was
        // dragged.
        Row(victim);
    }

    Stage& stage;
    // Grows by kColumns with each Row, until the view saves or empties it.
    std::vector<Bitmap> pictures;
};

const View kCar("people-car", [](Stage& stage) {
    Rehearsal rehearsal(stage);
    Object& seat = CarSeat();
    Object& door = CarDoor(seat);
    Object& stand = Object::Create("Stand", StandPoint(seat.Position(), true));
    Animator& actor = rehearsal.Actor(Role::Player, stand, "DriveCar");
    // Plays one clip as one row. The door swings towards `yaw` once the clip passes `swingFrom`,
    // and the actor glides to `goal`, if there is one, after 30% of it. On the way to the seat he
    // first turns on the spot.
    const auto move = [&](float status, float swingFrom, float yaw, const Object* goal) {
        PlaySeatMove(actor, "CarStatus", status, "Drive Car");
        rehearsal.Row(actor, [&](float t) {
            if (t > swingFrom) Swing(door, yaw);
            if (goal && t > 0.3f) Glide(actor.Self(), *goal);
            if (goal == &seat && t <= 0.3f) Swing(actor.Self(), 0.0f, 2.0f * kGlideTurn);
        });
    };
    stage.Look({-3.2f, 2.2f, 3.4f}, {-0.6f, 0.85f, -0.1f}, 26.0f);
    move(1.0f, 0.6f, kDoorOpenYaw, nullptr);
    move(2.0f, 0.0f, kDoorOpenYaw, &seat);
    move(3.0f, 0.5f, 0.0f, nullptr);
    move(5.0f, 0.1f, kDoorOpenYaw, &stand);
    move(6.0f, 0.2f, 0.0f, nullptr);
    // The exchange leaves the list empty, so that the second sheet holds nothing but the pull.
    stage.Save(Grid(std::exchange(rehearsal.pictures, {}), kColumns));

    stage.Look({-2.0f, 2.4f, 5.0f}, {-1.1f, 0.8f, -0.2f}, 26.0f);
    // The last move was closing the door and no row below swings it, so it is set open at once.
    door.SetLocalRotation(Quat::Yaw(kDoorOpenYaw));
    PlaySeatMove(actor, "CarStatus", 10.0f, "Drive Car");
    rehearsal.PullOut(actor, rehearsal.Actor(Role::Citizen, seat, "DriveCar"), stand);
    stage.Save(Grid(rehearsal.pictures, kColumns), "pull");
});

const View kBike("people-bike", [](Stage& stage) {
    Rehearsal rehearsal(stage);
    Object& seat = BikeSeat();
    Object& below = Object::Create("Below");
    Object& stand = Object::Create("Stand", BikeStandPoint(seat.Position(), true));
    Animator& actor = rehearsal.Actor(Role::Player, stand, "DriveBike");
    stage.Look({-4.6f, 2.2f, 1.8f}, {-0.3f, 0.85f, -0.3f}, 26.0f);
    // First onto the bike, then back to the stand point, which is where the pull needs the actor
    // to be.
    for (const auto& [status, goal] : {std::pair{1.0f, &below}, {3.0f, &stand}}) {
        PlaySeatMove(actor, "BikeStatus", status, "Drive Bike");
        rehearsal.Row(actor, [&](float t) {
            if (t > 0.4f) Glide(actor.Self(), *goal);
        });
    }
    // Must come before the rider is made, since Actor reads the pose of its place only once.
    below.SetPosition(kUp * 0.2f);
    Animator& rider = rehearsal.Actor(Role::Citizen, below, "DriveBike");
    rider.SetFloat("BikeStatus", 2.0f);
    PlaySeatMove(actor, "BikeStatus", 5.0f, "Drive Bike");
    rehearsal.PullOut(actor, rider, stand);
    stage.Save(Grid(rehearsal.pictures, kColumns));
});

}  // namespace
}  // namespace Shots
