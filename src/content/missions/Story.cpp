/*
 * Holds the tale as data: who speaks, and for each mission its type, its place in the city, title,
 * reward, music, dialogue and, for some, a warning. The order of the chapter table is the order of
 * the story, and the start points are made in that order. Other code reads the whole lists through
 * Speakers and Story, or finds one chapter by its type through StepOf and ChapterOf. The tables
 * are constant, so references into them stay good while the program runs.
 */
#include "content/missions/Story.h"

#include <algorithm>

// Mr Gannet has won Aunt Pica's pier at a crooked game of bingo. She means to have it back, and everything else that he
// owns as interest. Wren drives and flies for her, and Dunnock mends, builds and lends.
namespace Corvid::Content {
namespace {

using enum Voice;
using City::Caper;
using Type = RepeatMissions;

// Marks a line that comes by telephone. It goes last in a line's braces, where the name reads more
// clearly than a bare true; lines without it take the member's default.
constexpr bool kPhones = true;

// A speaker's position here must equal the number of its Voice, because the dialogue builder turns
// the voice into an index for both name and portrait. The role and the number after it choose the
// figure shown in the portrait. A speaker put in the middle shifts those after it, so the enum has
// to change in step.
constexpr Speaker kSpeakers[] = {{"Aunt Pica", Role::Citizen, 9},
                                 {"Wren", Role::Citizen, 7},
                                 {"Dunnock", Role::Citizen, 8},
                                 {"Mr Gannet", Role::Citizen, 0},
                                 {"You", Role::Player, 0}};

// clang-format off
const Chapter kStory[] = {
    {Type::ShootingRange, Caper::ShootingRange, "Target Practice", 1000, Sound::MissionFight,
     {{Pica, "There you are, dear. Mr Gannet has won my pier at bingo. He was also calling the numbers.", kPhones},
      {You, "Shall I find you a lawyer?"},
      {Pica, "How sweet. No. Dunnock is expecting you."},
      {Dunnock, "Pick a room and take the gun I lend you. Hold aim (right button), put the cross on the target and fire (left button). Five in six pay in full."}}},

    {Type::CarPoints, Caper::CarRace, "The Interview", 2000, Sound::MissionDrive,
     {{Wren, "So you're the nephew. Pica says you can drive. She also says she's forty."},
      {Wren, "One lap, my car. Follow the arrow through the rings: each one buys you more time."},
      {Wren, "Boost (Shift) on the straights, handbrake (Space) in the corners. The brake is for cowards, and it's very good."}}},

    {Type::CarTheftOnPoint, Caper::GuardedTheft, "Valet Service", 3000, Sound::MissionFight,
     {{Pica, "Gannet has bought a sports car with my candyfloss money. I should like to see it. In my garage.", kPhones},
      {Dunnock, "His lads in red are minding it, and one of them has the key. Drop them and pick it up."},
      {Dunnock, "Then get in (F) and follow the line to my door. In one piece, please. I'm out of glue."}},
     "The guards are armed. Bring a gun: the shop is in the pause menu."},

    {Type::Sniper, Caper::Sniper, "Bird's-Eye View", 0, Sound::MissionFight,
     {{Pica, "Gannet's collectors cross the plaza today, to squeeze my old stallholders. I've booked you a roof.", kPhones},
      {Dunnock, "Take my rifle, and hold aim (right button) to look through the scope. They're the ones under the red arrows."},
      {Dunnock, "A hundred a head. They'll run once you've fired, so don't miss. Or miss quickly."}}},

    {Type::CarTheftUnderway, Caper::RoadTheft, "Moving Violation", 4000, Sound::MissionDrive,
     {{Gannet, "You took my car. I have bought another, and this one will never be parked. Ha!", kPhones},
      {Wren, "He's paying a man to drive it round in circles. Take a car, follow the arrow and block his way."},
      {Wren, "Pull him out at the door (F), then bring it to Dunnock. Wreck it and we get nothing."}}},

    {Type::Boat, Caper::BoatRace, "Sea Legs", 4500, Sound::MissionDrive,
     {{Pica, "Gannet sinks his account books in the bay and marks the spots. He calls it offshore banking.", kPhones},
      {Wren, "Take the speedboat through every ring, in order, and I'll fish the books out behind you."},
      {Wren, "It steers like a car on soap, so turn early. Just follow the arrow."}}},

    {Type::RPG, Caper::Rocket, "Special Delivery", 0, Sound::MissionFight,
     {{Pica, "The books say his takings go past the car park today. I should hate for them to arrive.", kPhones},
      {Dunnock, "I've left a drainpipe on the roof. Well, it was a drainpipe. Aim, fire, and it loads itself."},
      {Dunnock, "Rockets take a moment, so aim at the road ahead of each car. A hundred for every one that stops being a car."}}},

    {Type::Trailer, Caper::Trailer, "Heavy Lifting", 5500, Sound::MissionDrive,
     {{Dunnock, "Found Pica's carousel. Gannet has it boxed up in a trailer, marked 'assorted horses'."},
      {Dunnock, "Get in the truck (F) and reverse into the marked box to hitch up. Then park in the box at the other yard."},
      {Dunnock, "Take the corners wide. Those horses have been through enough."}}},

    {Type::NightClub, Caper::NightClub, "Last Dance", 7000, Sound::Club,
     {{Pica, "His captains are celebrating at the club. On my tab.", kPhones},
      {You, "Am I on the guest list?"},
      {Pica, "You're the surprise. Ten men, under the red arrows. Mind the dancers: lose as many of those and we're finished."}},
     "Ten armed men at close quarters. Bring an automatic gun: there are rounds and vests about the room."},

    {Type::HeliPoints, Caper::HelicopterFlight, "As the Crow Flies", 8000, Sound::MissionDrive,
     {{Wren, "Gannet's gone to ground, so we'll look from the air. Ever flown a helicopter?"},
      {You, "I've seen one."},
      {Wren, "Plenty. Climb (Space), sink (Shift), turn (Q and E) and lean the way you want to go. Fly through every ring."}},
     "You take off from the stadium, and fly through the rings in order."},

    {Type::KillingBandits, Caper::GangWaves, "Open House", 9500, Sound::MissionFight,
     {{Gannet, "Let us settle this like gentlemen. My yard. Come alone, and I shall bring everyone.", kPhones},
      {Pica, "It's a trap, dear. Do go: it will save us looking for them."},
      {Dunnock, "They come in waves, on foot and by car. Watch the red dots on the map, and reload (R) in the gaps."}},
     "Wave after wave of gunmen. Bring body armour and plenty of rounds."},

    {Type::Carmageddon, Caper::Arena, "Bumper Night", 0, Sound::MissionFight,
     {{Wren, "He's run out of gangsters, so he's holding auditions at the stadium. I put your name down."},
      {Wren, "Run down the fighters and ram the cars. Every hit pays, and puts time back on the clock."},
      {Wren, "Repair kits mend your car. Don't leave by the gate: they count that as dying."}}},

    {Type::BattleHelic, Caper::Gunship, "Pest Control", 11000, Sound::MissionFight,
     {{Gannet, "I have bought a gunship. It came with a cup holder. Do come up to the old fort and see it.", kPhones},
      {Dunnock, "Shoot it while it hovers. Bullets, mind: it laughs at explosions. I've left spare rounds and vests about the ruins."},
      {Dunnock, "When its gun winds up, run sideways. When a red ring shows on the ground, sprint (Shift) out of it."}},
     "Only a rifle will reach it: bring an AK-47 or an M16, spare rounds and body armour."},

    {Type::Tanks, Caper::Tanks, "Hostile Takeover", 13000, Sound::MissionFight,
     {{Pica, "Now he has rented the army's tanks. Happily, Dunnock has rented one too, without telling them.", kPhones},
      {Dunnock, "The turret goes where you look (mouse). Fire (left button), zoom (right), and knock out every one."},
      {Dunnock, "Take them one at a time, and keep rolling. A parked tank is just a shed."}}},

    {Type::TwoHelic, Caper::TwoGunships, "Full House", 15000, Sound::MissionFight,
     {{Gannet, "Two gunships! I've sold everything else. If they lose, the old crow can have her pier.", kPhones},
      {Wren, "The second one's running late. Hit the first hard before it gets here. There are rounds and vests behind you in the ruins."},
      {Pica, "Eyes down, dear. Two little ducks."},
      {You, "Bingo."}},
     "Two gunships at once. Bring your best rifle, all the rounds you can carry and body armour."},
};
// clang-format on
static_assert(std::size(kStory) == kMissionTypeCount);

}  // namespace

// Views fixed storage, so the span can be kept. One portrait is taken for each entry, in this
// order.
std::span<const Speaker> Speakers() {
    return kSpeakers;
}

// In the dialogue, a key goes in round brackets after a space, since WithoutKeys cuts such parts
// for a second version of the text: "Climb (Space), sink (Shift)" also has to read well as "Climb,
// sink". Warnings do not pass through that step. Three chapters have a reward of 0; their lines
// promise pay for each hit instead.
std::span<const Chapter> Story() {
    // The table is const rather than constexpr, so it may be filled while the program starts. Do
    // not read it from the initialiser of a global in another file, where the rows may not exist
    // yet.
    return kStory;
}

// Counts from 0 in story order: ShootingRange gives 0, Boat 5 and TwoHelic 14. The search stops at
// the first match, so a type listed twice would hide its second chapter.
int StepOf(RepeatMissions type) {
    // A type without a row gives 15, one past the last. The check after the table compares only
    // the number of rows, so a new type needs a row of its own, with no type listed twice.
    return static_cast<int>(std::ranges::find(kStory, type, &Chapter::type) - kStory);
}

// Needs a type that has a row, as the index is used just as it comes. It returns the row itself
// and not a copy, so callers may hold on to the reference.
const Chapter& ChapterOf(RepeatMissions type) {
    return kStory[StepOf(type)];
}

}  // namespace Corvid::Content
