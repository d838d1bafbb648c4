/*
 * Sets up the city through a Stagehand, which is handed each piece of a Stock in turn and works on
 * a Scenery. Build is a coroutine that yields its progress between stages, and BuildAtOnce runs
 * those stages in a loop. BuildBackdrop filters a smaller stock and leaves out colliders.
 */
#include "content/city/City.h"

#include "content/city/plan/Venue.h"
#include "content/city/scene/Stagehand.h"
#include "platform/base/DataFiles.h"
#include "platform/navigation/NavSurface.h"
#include "platform/scene/Template.h"

namespace Corvid::Content::City {

// The coroutine keeps this reference across its yields, so the scenery must outlive the build.
SceneBuild Build(Scenery& scenery) {
    constexpr float kModelled = 0.6f;
    constexpr std::size_t kPartsPerStage = 24;
    Object::Create("Navigation").Add<NavSurface>(DataFiles::Read(kNavigationFile));
    co_yield 0.05f;
    static const Stock stock([](const Piece&) { return true; });
    co_yield kModelled;
    Stagehand hand(scenery);
    for (const Stock::Tract& tract : stock.tracts) hand.PutGround(tract);
    for (std::size_t i = 0; i < stock.parts.size(); ++i) {
        hand.PutLooks(stock.parts[i]);
        hand.PutColliders(stock.parts[i]);
        // A stage ends after 24 parts, 48 and so on. With 96 parts the first yields 0.6 + 0.4 * 23
        // / 96, about 0.70.
        if ((i + 1) % kPartsPerStage == 0) co_yield Lerp(kModelled, 1.0f, static_cast<float>(i) / stock.parts.size());
    }
    hand.PutSeaBed();
    hand.PutSignals();
    hand.PutGates();
    hand.PutTurningThings();
}

Scenery BuildAtOnce() {
    const Wiring wiring;
    Scenery scenery;
    for (const SceneBuild build = Build(scenery); !build.IsDone();) build.RunStage();
    return scenery;
}

Backdrop BuildBackdrop() {
    constexpr float kReach = 135.0f;
    // Static, so the distance filter runs on the first call alone.
    static const Stock stock([](const Piece& piece) {
        return Distance(piece.centre, LotOf(Venue::ClockSquare).ToPlan({20, 40})) < kReach;
    });
    Scenery scenery;
    Stagehand hand(scenery);
    for (const Stock::Tract& tract : stock.tracts) hand.PutGround(tract);
    for (const Stock::Part& part : stock.parts) hand.PutLooks(part);
    const Pose character = SpotIn(Venue::ClockSquare, {-17, 0, 6}, 215);
    return {character,
            {character.ToOuter({0, 0.95f, 3.5f}), character.rotation * Quat::Euler(-4.5f, 166.5f, 0)},
            scenery.nightMaterials};
}

}  // namespace Corvid::Content::City
