/*
 * Sets up a start point in the city for each chapter. One portrait is taken per speaker and shared
 * by the dialogues; then each chapter gets an object with a MissionTimer, a trigger that carries
 * the Mission and its dialogue, and a floating label. The timers go to the hub and the points to
 * QueueMissions in the same pass, so both are added in the story's order. The helicopter chapter
 * also gets a taller beacon and a wider landing volume.
 */
#include "content/missions/StartPoints.h"

#include "content/missions/Markers.h"
#include "content/missions/Story.h"
#include "content/people/PersonModel.h"
#include "content/people/model/Skeleton.h"
#include "content/screens/hud/MapIcons.h"
#include "content/screens/theme/Snapshot.h"
#include "content/screens/theme/Theme.h"
#include "core/hub/GameManager.h"
#include "core/hub/Layer.h"
#include "missions/start/Mission.h"
#include "missions/start/MissionTimer.h"
#include "missions/start/QueueMissions.h"
#include "platform/physics/Collider.h"
#include "platform/ui/Canvas.h"

namespace Corvid::Content {
namespace {

using namespace Theme;

// Metres.
constexpr float kRadius = 1.9f;
constexpr float kHeight = 3.2f;
constexpr float kFlownHeight = 22.0f;    ///< Of the one that a helicopter can take, clear of the street lamps.
constexpr float kLandingRadius = 4.0f;   ///< About the helicopter's rotor: set down with the point under it.
constexpr float kAirframeLength = 8.0f;  ///< So far past its landing ground, a helicopter has left it.
constexpr float kLabelHeight = 3.3f;
constexpr float kLabelRange = 60.0f;

Sprite PortraitOf(const Speaker& speaker) {
    // The aim follows the person's size: at 1.1 the centre of the picture lies a tenth higher,
    // while the extents stay fixed.
    const float size = LookOf(speaker.role, speaker.look).figure.physique.size;
    const Bounds bust = Bounds::Around((Rest::kHead + kUp * 0.07f) * size, {0.2f, 0.26f, 0.1f});
    return Snapshot([speaker](Object& root) { BuildPersonModel(root, speaker.role, speaker.look); },
                    {.width = 320, .height = 320, .yaw = 18.0f, .pitch = 2.0f, .focus = bust});
}

std::shared_ptr<const Events::EventSystem> EndActionOf(const Chapter& chapter) {
    // The range has an ending of its own. For the other chapters, the last flag says whether there
    // is a warning to show.
    if (chapter.type == RepeatMissions::ShootingRange) return Share<Events::ShootRange>();
    return Share(Events::EndDialoge_2(chapter.type, 0, chapter.warning != nullptr));
}

// Cuts the key hints from a line: in "Boost (Shift) on" the match is at 5 and the bracket closes
// at 12, so 8 characters go and "Boost on" is left. With no closing bracket the count wraps round
// to a huge number and the rest of the text goes. The loop ends because each pass shortens the
// text.
std::string WithoutKeys(std::string text) {
    for (std::size_t open = text.find(" ("); open != std::string::npos; open = text.find(" (")) {
        text.erase(open, text.find(')', open) + 1 - open);
    }
    return text;
}

std::shared_ptr<Dialoge> DialogueOf(const Chapter& chapter, const std::vector<Sprite>& portraits) {
    Dialoge dialogue{.portraits = portraits, .endDial = EndActionOf(chapter)};
    for (const Line& line : chapter.lines) {
        // The voice's number picks both the portrait and the name, so the Voice enum, Speakers()
        // and the portraits must keep one order.
        const int speaker = static_cast<int>(line.voice);
        dialogue.pages.push_back({line.text, speaker, Speakers()[speaker].name, line.phones, WithoutKeys(line.text)});
    }
    return Share(std::move(dialogue));
}

Object& AddTrigger(Object& point, const Chapter& chapter, const std::vector<Sprite>& portraits) {
    Object& trigger = point.AddChild("Trigger");
    trigger.SetLayer(Layer::kVolumes);
    const bool flown = chapter.type == RepeatMissions::HeliPoints;
    const float height = flown ? kFlownHeight : kHeight;
    AddBeacon(trigger, kRadius, height);
    // Reaches from kRadius below the ground to `height` above it: for 3.2 the capsule is 5.1 long
    // and centred at 0.65, so it spans -1.9 to 3.2. The lower rounded end is buried, which gives
    // the volume its full radius at ground level.
    trigger.Add<CapsuleCollider>(
        {.radius = kRadius, .height = height + kRadius, .centre = kUp * (0.5f * (height - kRadius)), .trigger = true});
    Mission& mission = trigger.Add<Mission>();
    mission.dialoge = DialogueOf(chapter, portraits);
    mission.endDial = mission.dialoge->endDial;
    mission.textMes = "Lose the police first";
    mission.timeMes = 3.0f;
    mission.inCar = true;
    mission.inHeli = flown;
    if (flown) {
        Object& landing = trigger.AddChild("Landing");
        landing.SetLayer(Layer::kVolumes);
        landing.Add<CapsuleCollider>({.radius = kLandingRadius,
                                      .height = kFlownHeight + kLandingRadius,
                                      .centre = kUp * (0.5f * (kFlownHeight - kLandingRadius)),
                                      .trigger = true});
        HelicopterLanding& ground = landing.Add<HelicopterLanding>();
        ground.mission = mission;
        ground.reach = kLandingRadius + kAirframeLength;
    }
    return trigger;
}

void AddLabel(Object& point, const Chapter& chapter, MissionTimer& timer) {
    Object& canvas = point.AddChild("Canvas", At(kUp * kLabelHeight));
    WorldCanvas& world = canvas.Add<WorldCanvas>();
    world.metresPerUnit = 0.017f;
    world.range = kLabelRange;
    // Both badges are placed on one spot, as are the title and the countdown below them, so only
    // one of each pair can be read at a time.
    const auto addBadge = [&](const char* name, const char* symbol, Tone tone) {
        Object& disc = Plate(canvas, name, Centre({68.0f, 68.0f}, {0.0f, 40.0f}), tone.face, Image::kRound).Self();
        Ring(disc, "Rim", Fill(-1.0f), kInk, 4.0f);
        Icon(disc, Fill(), symbol, 40.0f, tone.ink);
    };
    addBadge("Image mission", SymbolOf(chapter.type), kPrimary);
    addBadge("Image", Symbol::kLock, kPlain);
    const Place line = Centre({320.0f, 44.0f}, {0.0f, -18.0f});
    Label(canvas, "Text mission", line, chapter.title, kHeading.Outlined(3.0f));
    timer.textTimer = Label(canvas, "Text", line, "", kHeading.Outlined(3.0f));
    // Comes after the badges and lines are in place, and after AddTrigger has given the timer its
    // mission.
    timer.FindObjs();
    timer.Vision(true);
}

}  // namespace

void AddStartPoints(GameManager& hub) {
    std::vector<Sprite> portraits;
    for (const Speaker& speaker : Speakers()) portraits.push_back(PortraitOf(speaker));

    QueueMissions& order = Object::Create("Story").Add<QueueMissions>();
    for (const Chapter& chapter : Story()) {
        Object& point = Object::Create(chapter.title, City::Places::Get().Start(chapter.caper).marker);
        MissionTimer& timer = point.Add<MissionTimer>();
        timer.missionName = chapter.type;
        timer.mission = AddTrigger(point, chapter, portraits);
        AddLabel(point, chapter, timer);
        hub.missions.emplace_back(timer);
        order.missions.push_back({point, chapter.type, 0});
    }
}

}  // namespace Corvid::Content
