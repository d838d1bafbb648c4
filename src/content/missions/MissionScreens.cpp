/*
 * Builds the mission interface: two gunship bars and the arena clock on the HUD, then a screen of
 * its own, ordered above the HUD panels, with the dialogue box, the warning and the range rooms.
 * The builders create the objects and hand references to them to DialogeSystem,
 * MissionDialogManager and the director, while the buttons call back into the first two. The
 * director's range records must be filled in first, since a room is built from each.
 */
#include "content/missions/MissionScreens.h"

#include <fmt/core.h>

#include "content/missions/Story.h"
#include "content/screens/menus/Prompts.h"
#include "content/screens/theme/Snapshot.h"
#include "content/sound/Sounds.h"
#include "core/hub/GameManager.h"
#include "missions/start/DialogeSystem.h"
#include "missions/start/MissionDialogManager.h"
#include "platform/animation/Animator.h"
#include "platform/animation/AnimatorController.h"
#include "platform/ui/Shortcut.h"

namespace Corvid::Content {
namespace {

using namespace Theme;

constexpr Vec2 kDialogueSize{860.0f, 176.0f};
constexpr float kPortrait = 176.0f;
constexpr float kLetterTime = 0.02f;  ///< Seconds.
// Three rooms with gaps of 16 take 3 * 236 + 2 * 16 = 740, which leaves 32 on either side of the
// window, 804 wide.
constexpr Vec2 kRoomSize{236.0f, 232.0f};
// Indexed by a room's ID, so IDs run from 0 to 2, and a further room needs a name here.
constexpr const char* kRoomNames[] = {"Pistol", "AK-47", "Sniper rifle"};

ControllerPtr DialogueMoves() {
    constexpr Vec3 kAway{0.0f, -280.0f, 0.0f};
    std::vector<TrackKey> rattle;
    // A key's time comes from the count so far: eight keys, 0.06 apart, from 0 to 0.42 seconds.
    // The swings die down and end at zero, so the frame comes to rest level.
    for (const float degrees : {0.0f, 7.0f, -7.0f, 6.0f, -6.0f, 4.0f, -3.0f, 0.0f}) {
        rattle.emplace_back(0.06f * static_cast<float>(rattle.size()), kForward * degrees);
    }
    // Paths start at the object that holds the Animator, which is the cover, so renaming Slide,
    // Card or Frame breaks these clips. Ding also pins Slide at zero, which keeps the box in view
    // while the frame rattles.
    return MakeController(
        {{.states = {{"Up", AnimClip().Move("Slide", {{0.0f, kAway}, {0.35f, kZero, Ease::Back}})},
                     {"Down", AnimClip().Move("Slide", {{0.0f, kZero}, {0.3f, kAway, Ease::In}})},
                     {"Ding", AnimClip().Move("Slide", {{0.0f, kZero}}).Turn("Slide/Card/Frame", rattle)}}}});
}

void AddSpeech(Object& card, DialogeSystem& system) {
    const float left = kPortrait + 2.0f * kMargin - 4.0f;
    Object& frame =
        Plate(card, "Frame", Pivoted(BottomLeft({20.0f, 20.0f}, {kPortrait, kPortrait})), kAccent, 20.0f).Self();
    Image& backdrop = Plate(frame, "Backdrop", Fill(4.0f), kWhite, 16.0f);
    backdrop.gradient = Image::Gradient{kRaised, Palette::kGlass};
    system.portrait = Plate(frame, "Portrait", Fill(4.0f), kWhite, 16.0f);
    system.nameNPS = Label(card, "Name", TopLeft({left, 14.0f}, {400.0f, 40.0f}), "", kHeading.In(kAccent).Left());
    Text& text = Label(card, "Text", Inset(left, 56.0f, 36.0f, 22.0f), "", kBody.Sized(23.0f).Left().Wrapped());
    text.format.vertical = Align::Start;
    system.textDialoge = text;

    Object& arrow = Box(card, "Arrow", BottomRight({14.0f, 8.0f}, {40.0f, 40.0f}));
    Icon(arrow, Fill(), Symbol::kPlay, 38.0f, kAccent);
    KeyHint(arrow, "Enter", {0.0f, 0.5f}, {-32.0f, 0.0f});
    system.arrow = arrow;
}

void AddDialogueBox(Object& screen) {
    DialogeSystem& system = screen.Add<DialogeSystem>();
    system.ringPhone = Clip(Sound::PhoneRing);
    system.timeNext = kLetterTime;

    Object& cover = Cover(screen, "Dialogue", kNight.WithAlpha(0.8f));
    cover.Need<Image>().gradient = Image::Gradient{kWhite, kWhite.WithAlpha(0.0f)};
    AddSpeech(Panel(Box(cover, "Slide"), "Card", Bottom(kMargin + 8.0f, kDialogueSize), kInk), system);
    Object& next = Box(cover, "Next page");
    OnClick(next.Add<Button>(), system, &DialogeSystem::TouchScreen);
    next.Add<Shortcut>(std::vector<std::string>{"return"});
    system.dialogeUI = cover.Add<Animator>(DialogueMoves());
    // Takes the animator off game time, so the box can still slide while the game is paused.
    system.dialogeUI->realTime = true;
}

/// Words the warning for the mission that waits behind it.
class WarningWords : public Component {
public:
    WarningWords(MissionDialogManager& panels, const Prompt& prompt)
        : panels_(panels), title_(prompt.modal.title), text_(prompt.text) {}

private:
    void OnEnable() override {
        // Looked up afresh at each showing, so warnMis must be set before the panel is switched
        // on, and the chapter it names must have a warning.
        const Chapter& chapter = ChapterOf(panels_->warnMis);
        title_->text = chapter.title;
        text_->text = chapter.warning;
    }

    Ref<MissionDialogManager> panels_;
    Ref<Text> title_, text_;
};

void AddWarning(MissionDialogManager& panels) {
    const Prompt prompt = AddPrompt(*panels.missionPanel, "Warning", {"", Symbol::kWarning, "", "Start", "Not yet"});
    prompt.modal.root.Add<WarningWords>(panels, prompt);
    OnClick(prompt.yes, panels, &MissionDialogManager::StartWarningMission);
    OnClick(prompt.no, panels, &MissionDialogManager::ClosePanel);
}

void AddRoom(Object& card, MissionDialogManager& panels, const Missions::ShootingRange& room) {
    // Centres the row on the middle room: IDs 0, 1 and 2 land at -252, 0 and 252. The object names
    // and the keys count from 1 instead.
    const float along = static_cast<float>(room.ID - 1) * (kRoomSize.x + 16.0f);
    Button& button = BlankButton(card, fmt::format("Room {}", room.ID + 1), Bottom(32.0f, kRoomSize, along), kRaised);
    Object& face = OnClick(button, panels, &MissionDialogManager::StartMission, room.ID).Self();
    Glow(face, Top(14.0f, {200.0f, 110.0f}), Palette::kGlass.WithAlpha(0.45f), 50.0f);
    Picture(face, "Gun", Top(20.0f, {196.0f, 98.0f}), GunPicture(room.weaponID));
    Label(face, "Name", TopBand(126.0f, 36.0f), kRoomNames[room.ID], kHeading);
    Label(face, "Targets", TopBand(160.0f, 22.0f), fmt::format("{} TARGETS", room.targets.size()), kCaption);
    Label(face, "Prize", TopBand(186.0f, 32.0f), fmt::format("Up to ${}", room.money),
          kHeading.Sized(27.0f).In(kMoney));
    BindKey(face, std::to_string(room.ID + 1));

    // Added last, so that it lies over the gun, the name and the prize when it is switched on.
    Object& lock = Plate(face, "Lock", Fill(), kNight.WithAlpha(0.85f), kButtonRadius).Self();
    Icon(lock, Centre({70.0f, 70.0f}, {0.0f, 26.0f}), Symbol::kLock, 60.0f);
    Text& clock = Label(lock, "Clock", Centre({160.0f, 44.0f}, {0.0f, -36.0f}), "", kTitle.Sized(38.0f));
    lock.SetActive(false);
    panels.rooms.push_back({button, lock, clock, room.ID});
}

void AddPanels(Object& screen, const RepeatMissionManager& director) {
    MissionDialogManager& panels = screen.Add<MissionDialogManager>();
    panels.missionPanel = Box(screen, "Mission panel");
    // Off before anything is built beneath it, so that WarningWords does not look up a chapter
    // while none has been chosen.
    panels.missionPanel->SetActive(false);
    AddWarning(panels);
    const Modal rooms = AddModal(*panels.missionPanel, "ShootRange", {804.0f, 372.0f}, "Pick a room");
    OnClick(CloseButton(rooms.card, "Leave range"), panels, &MissionDialogManager::ClosePanel);
    for (const auto& room : director.missions_Range) AddRoom(rooms.card, panels, room);
}

Object& AddGunshipBar(Object& hud, int row) {
    // Row 0 sits at the top margin and row 1 lies 46 lower, which leaves a gap of 6 below a bar 40
    // high.
    Object& bar = Plate(hud, "Gunship bar", Top(kMargin + 46.0f * static_cast<float>(row), {330.0f, 40.0f}), kPanel,
                        Image::kRound)
                      .Self();
    Icon(bar, LeftBand(10.0f, 32.0f), Symbol::kRadar, 26.0f, kDanger);
    Object& track = Plate(bar, "Track", Inset(48.0f, 13.0f, 16.0f, 13.0f), kRaised, Image::kRound).Self();
    Plate(track, "HP", Fill(), kDanger, Image::kRound).fill = Image::Fill::Horizontal;
    bar.SetActive(false);
    return SlideIn(bar, {0.0f, 30.0f});
}

Object& AddArenaClock(Object& hud) {
    // Starts at the same top margin as the first gunship bar, so the two would overlap if shown at
    // once.
    Object& board = Plate(hud, "Arena clock", Top(kMargin, {270.0f, 56.0f}), kPanel, kButtonRadius).Self();
    Label(board, "Time", LeftBand(16.0f, 104.0f), "", kTitle.Sized(40.0f));
    Label(board, "Score", RightBand(16.0f, 124.0f), "", kHeading.Sized(27.0f).In(kAccent));
    board.SetActive(false);
    return board;
}

}  // namespace

void AddMissionScreens(const Backstage& backstage) {
    RepeatMissionManager& director = backstage.director;
    Object& hud = *backstage.scene.hub->BorderMap;
    director.heliBar = AddGunshipBar(hud, 0);
    director.heliBar2 = AddGunshipBar(hud, 1);
    director.arenaTimer = AddArenaClock(hud);

    Object& screen = Screen("Briefing", Order::kHudPanels + 1);
    AddDialogueBox(screen);
    AddPanels(screen, director);
}

}  // namespace Corvid::Content
