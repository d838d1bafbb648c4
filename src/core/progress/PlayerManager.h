#pragma once

#include "core/Prelude.h"
#include "missions/director/RepeatMissions.h"

namespace Corvid {

/// A slot of the inventory.
struct UIWeapon {
    Ref<Object> weapUI;  ///< Its button in the weapon menu.
    int ID = 0;
    int ammo = 0;  ///< Loaded and carried, as last saved or updated.
    bool have = false;
};

/// The stamina bar.
struct Sprint {
    Ref<CanvasGroup> canvasSp;
    Ref<Slider> sliderSp;  ///< Its maximum is the player's stamina.
    bool canSp = true;     ///< Cleared when the bar runs empty, until it is full again.
};

/// Keeps the player's progress, shows it on the HUD, and runs the sequences that end a life or a mission.
class PlayerManager : public Component {
public:
    static inline Ref<PlayerManager> inst;

    /// The shares of their images that the full bars take.
    static constexpr float kFullHealthFill = 0.25f;
    static constexpr float kFullArmorFill = 0.125f;
    static constexpr float kCinematicLength = 8.0f;  ///< Seconds.

    Ref<StatesManager> player;
    Ref<SkinnedMeshRenderer> smr;
    Ref<InputHandler> ih;
    std::vector<MaterialPtr> skines;  ///< By outfit.
    Refs<Object> hideMeshes;
    Refs<Object> respawnPoints;  ///< By save id.
    std::vector<UIWeapon> weapons;
    Ref<Image> healthBar, armorBar;
    Ref<Text> ammoText, moneyText;
    Ref<Object> message;      ///< Has an Animator with "Up" and "Down", and a Text at or below it.
    Ref<Object> massiveText;  ///< Has an Animator with "Up", and a Text at or below it; as has `rewardText`.
    Ref<Object> rewardText;
    Ref<Object> repeatPanel;
    Ref<Object> panelAD;  ///< The double-money offer.
    Ref<Image> blackPanel;
    Sprint sprintUI;
    ClipPtr clipMessage, clipWin, clipLose, clipMoney;
    Template ourCar;
    Ref<Object> respOurCar;
    Template tankPref;
    Ref<Object> tankPos;
    bool cinematic = false;
    Ref<Animator> cinema;  ///< The opening's rig, with the state "Start".
    Ref<Object> groupUI;   ///< Hidden during the opening.

    int money = 0;
    int uiMoney = 0;  ///< What the counter shows.
    int saveID = -1;
    bool doubleMoney = false;
    bool freeMoney = false;
    bool freeMoneyFromMenu = false;

    /// Loads the profile, or with `mission` the snapshot. `start` also puts the world around the player in order.
    void Init(bool start, bool mission);
    void Save(bool massage);

    /// Writes the snapshot.
    void MissionSave();

    /// Negative to take.
    void TakeMoney(int value);

    /// A pickup of one magazine.
    void TakeWeapon(const Weapon& weap);

    /// A purchase of that many magazines, or rounds.
    void TakeWeapon(int id, int magazine, bool isMagazine);
    bool HaveWeapon(int id, int& ammo);
    void UpdateAmmo();

    /// Lends a weapon and hides all others, until the snapshot is loaded.
    void GiveWeaponForTime(int ID, int magazine);
    void ChangeMaterial(const MaterialPtr& mat);
    void TakeTank();
    void MinimapIcons();

    // The HUD.
    void UITick();

    /// While another message shows, this one replaces it with `stop` and is dropped without.
    void TextMessage(float time, std::string text, bool stop);

    /// Lowers a message that shows, and then shows `text` unless `time` is 0.
    void StopMes(float time = 0.0f, std::string text = {});

    /// Changes the words of the message that shows.
    void RewriteMessage(std::string text);
    void MassiveText(std::string text);
    void BlackPanel(bool up);
    void BlackScreenTransform(Object& point);

    // Outcomes.

    /// Ignored while a death sequence is running.
    void Death(bool hideMesh);
    void RepeatMis();
    void StopDeath();

    /// `point` is where the player is put; null leaves him where he is.
    void MissionSuccess(int reward, RepeatMissions mission, int id, Object* point, Object& carPoint, bool outCar);
    void FastSuccess();
    void RefuseMission();
    bool IsEndingPlay() const { return deathIE.IsRunning() || outcomeIE.IsRunning(); }

    /// Returns the population to its pools and clears what it dropped.
    void DestroingObjects(bool all);

private:
    static constexpr float kFadeTime = 0.5f;  ///< Seconds.

    struct Success {
        int reward;
        RepeatMissions mission;
        int id;
        Ref<Object> point;
        Ref<Object> carPoint;
        bool outCar;
    };

    void OnFrame() override;

    void LoadState(const std::string& prefix);
    void SaveState(const std::string& prefix);
    void SetUpWorld();
    UIWeapon* SlotOf(int id);
    Routine CinematicIE();

    void RefillStamina();
    float StaminaBlink();
    static void ShowBanner(Object& banner, std::string text);
    Routine TakeMoneyIE();
    Routine TextMessageIE(float time, std::string text);
    Routine StopMesIE(float time, std::string text);
    Routine MassiveTextIE(std::string text);
    Routine BlackScreenTransformIE(Ref<Object> point);

    /// Takes the black panel from clear to opaque or back, in `seconds` by the clock whose frame time `delta` gives.
    Routine Fade(bool up, float seconds, float (*delta)() = Time::RealDelta);
    void SetBlack(float alpha);

    Routine DeathIE(bool hideMesh);
    Routine AnnounceDeath();
    Routine MissionSuccessIE(Success success);
    Routine RefuseMissionIE();
    /// Offers the video only when `connection` finds the device online: offline no video can play, and an offer
    /// taken would only black the screen and pay once.
    Routine OfferDoubleMoney(Probe connection);
    void RestoreWorldAfter(const Success& success);
    void LeaveVehicle();
    void ResetPlayer();
    void ShowMeshes(bool show);
    void RestockWorld(const Object& carPoint);

    RoutineHandle cash;      ///< The money counter.
    RoutineHandle textCor;   ///< The message that shows.
    RoutineHandle stopText;  ///< The lowering of one.
    RoutineHandle bp;        ///< The fade of BlackPanel.
    RoutineHandle deathIE;
    RoutineHandle outcomeIE;
    float minAlphaZ = 0.1f;  ///< The stamina bar's blink, on its way up and on its way down.
    float maxAlphaZ = 1.0f;
    bool timertr = true;  ///< The blink is on its way down.
};

/// The stored outfit, or the default one when that is not among `count`.
int WornOutfit(int count);

}  // namespace Corvid
