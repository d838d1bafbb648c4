/*
 * Moves the player's progress between the store and the live objects that use it: health, armor,
 * stamina, money and weapons. One set of keys serves two records, the profile without a prefix and
 * the mission snapshot under kSnapshot. Init reads one of them and, for a start, also fills the
 * world; Save and MissionSave write them. Rounds are held twice, in the inventory slot and in the
 * runtime weapon, so the slots have to be brought up to date before they are written.
 */
#include "core/progress/PlayerManager.h"

#include "core/camera/CameraHandler.h"
#include "core/character/StatesManager.h"
#include "core/hub/GameManager.h"
#include "core/hud/AnimationWeapon.h"
#include "core/minimap/Minimap.h"
#include "core/pickups/ATM.h"
#include "core/pickups/DailyGifts.h"
#include "core/progress/Counting.h"
#include "core/progress/ProfileKeys.h"
#include "core/services/AudioManager.h"
#include "frontend/shop/GunShop.h"
#include "missions/director/RepeatMissionManager.h"
#include "missions/start/QueueMissions.h"
#include "platform/animation/Animator.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/Find.h"
#include "platform/store/Store.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "population/gangs/BandManager.h"
#include "population/pools/CreateAI.h"

namespace Corvid {
namespace {

constexpr int kDefaultHealth = 100;
constexpr float kDefaultStamina = 1.0f;
constexpr float kMoneyVolume = 0.8f;

template <class T>
T PositiveOr(T value, T fallback) {
    return value > 0 ? value : fallback;
}

}  // namespace

int WornOutfit(int count) {
    const int outfit = Store::GetInt(Keys::kCloth);
    return outfit >= 0 && outfit < count ? outfit : 0;
}

void PlayerManager::Init(bool start, bool mission) {
    if (!inst) {
        // Shut, not toggled: an open menu would hold the mouse pointer from the first frame.
        AnimationWeapon::inst->ReInit();
        inst = this;
    }
    // The test for an empty list is needed because WornOutfit(0) gives 0, which would index past
    // the end.
    if (!skines.empty()) ChangeMaterial(skines[WornOutfit(static_cast<int>(skines.size()))]);
    LoadState(mission ? Keys::kSnapshot : "");
    // Money comes from the profile even when the snapshot is loaded. TakeMoney writes it there at
    // each change, so failing a mission does not roll it back.
    money = uiMoney = std::max(Store::GetInt(Keys::kMoney), 0);
    moneyText->text = std::to_string(money);
    cash.Stop();

    // DeathIE has to read this flag before it calls Init, which clears it here.
    RepeatMissionManager::inst->missionOn = false;
    BandManager::Instance()->Enable();
    saveID = Store::GetInt(Keys::kSaveID, -1);
    // -1 stands for no save point, and callers test for it before they teleport. With three
    // points, 0 to 2 are kept and a stored 3 becomes -1.
    if (saveID < 0 || saveID >= std::ssize(GameManager::instance->savePoints)) saveID = -1;

    UITick();
    if (start) SetUpWorld();
}

void PlayerManager::LoadState(const std::string& prefix) {
    // The maximum is loaded first because health is capped by it: a stored 150 with a maximum of
    // 120 gives 120. Health stored as 0 loads as 100, so nobody is loaded dead.
    player->maxHealth = PositiveOr(Store::GetInt(prefix + Keys::kHealthMax), kDefaultHealth);
    player->curHealth = std::min(PositiveOr(Store::GetInt(prefix + Keys::kHealth), kDefaultHealth), player->maxHealth);
    player->curArmor = std::clamp(Store::GetInt(prefix + Keys::kArmor), 0, player->maxArmor);
    // Only the maximum is stored, so the bar is full after each load.
    sprintUI.sliderSp->SetMax(PositiveOr(Store::GetFloat(prefix + Keys::kStamina), kDefaultStamina));
    sprintUI.sliderSp->SetValue(sprintUI.sliderSp->Max());

    for (UIWeapon& slot : weapons) {
        slot.have = Store::GetInt(prefix + Keys::Weap(slot.ID)) != 0;
        slot.ammo = std::max(Store::GetInt(prefix + Keys::Ammo(slot.ID)), 0);
        // Each slot's ID must be known to the player's runtime weapons, as the result of Find is
        // used without a test.
        player->runtime.Find(slot.ID)->Load(slot.ammo);
        slot.weapUI->SetActive(slot.have);
    }
}

void PlayerManager::SetUpWorld() {
    MinimapIcons();
    if (saveID != -1) GameManager::instance->TeleportPlayer(saveID);
    RestockWorld(*respOurCar);
    TheOnly<QueueMissions>()->Init();
    GameManager::instance->OnMissions(RepeatMissions::None, -1);

    // The flag is stored before the opening starts, so quitting halfway does not bring the opening
    // back. It is set even when `cinematic` is off.
    if (Store::GetInt(Keys::kFirstPlay) != 0) return;
    Store::SetInt(Keys::kFirstPlay, 1);
    if (cinematic) Start(CinematicIE());
}

void PlayerManager::RestockWorld(const Object& carPoint) {
    InstantiateAt(ourCar, carPoint);
    TakeTank();
    for (ATM* atm : FindAllByType<ATM>()) atm->Init();
}

Routine PlayerManager::CinematicIE() {
    const auto show = [this](bool cinemaOn) {
        CreateAI::inst->CreateObjects(!cinemaOn);
        GameManager::instance->playerCamera->mainCamera->Self().SetActive(!cinemaOn);
        groupUI->SetActive(!cinemaOn);
        cinema->Self().SetActive(cinemaOn);
    };
    show(true);
    cinema->CrossFade("Start", 0.0f);
    co_await GameSeconds(kCinematicLength);
    show(false);
    // This fade begins at full black, which covers the cut back to the main camera.
    BlackPanel(false);
}

void PlayerManager::SaveState(const std::string& prefix) {
    Store::SetInt(prefix + Keys::kHealthMax, player->maxHealth);
    Store::SetInt(prefix + Keys::kHealth, player->curHealth);
    Store::SetInt(prefix + Keys::kArmor, player->curArmor);
    Store::SetFloat(prefix + Keys::kStamina, sprintUI.sliderSp->Max());
    Store::SetInt(prefix + Keys::kMoney, money);
    // Shooting changes the runtime weapons but not the slots, so the loop below would store old
    // counts without this.
    UpdateAmmo();
    for (const UIWeapon& slot : weapons) {
        Store::SetInt(prefix + Keys::Weap(slot.ID), slot.have ? 1 : 0);
        Store::SetInt(prefix + Keys::Ammo(slot.ID), slot.ammo);
    }
}

void PlayerManager::Save(bool massage) {
    SaveState("");
    // The save point belongs to the profile alone; the snapshot has none.
    Store::SetInt(Keys::kSaveID, saveID);
    if (massage) TextMessage(2.0f, "Save complete", false);
}

void PlayerManager::MissionSave() {
    SaveState(Keys::kSnapshot);
}

void PlayerManager::TakeMoney(int value) {
    // A charge above the balance takes what there is: 100 with a change of -150 leaves 0.
    money = AddToCount(money, value);
    AudioManager::inst->ActionSound(clipMoney, kMoneyVolume);
    Store::SetInt(Keys::kMoney, money);
    if (auto* shop = FindByType<GunShop>()) shop->ShowMoney(money);
    // A roll that is under way reads `money` again at each step, so it heads for the new sum by
    // itself.
    if (!cash.IsRunning()) cash = Start(TakeMoneyIE());
}

UIWeapon* PlayerManager::SlotOf(int id) {
    const auto slot = std::ranges::find(weapons, id, &UIWeapon::ID);
    return slot == weapons.end() ? nullptr : &*slot;
}

void PlayerManager::TakeWeapon(const Weapon& weap) {
    TakeWeapon(weap.id, 1, true);
}

void PlayerManager::TakeWeapon(int id, int magazine, bool isMagazine) {
    UIWeapon* slot = SlotOf(id);
    if (!slot) return;
    RuntimeWeapon& weapon = *player->runtime.Find(id);
    // With 30 rounds to a magazine, 2 means 60 rounds if `isMagazine` is set, and 2 rounds if not.
    const int rounds = isMagazine ? magazine * weapon.w_actual->magazineAmmo : magazine;
    // For a weapon already owned only the carried rounds grow, and the loaded magazine stays as it
    // is. A new one is loaded afresh with its total.
    if (slot->have) {
        weapon.curCarrying = AddToCount(weapon.curCarrying, rounds);
    } else {
        weapon.Load(AddToCount(weapon.Rounds(), rounds));
    }
    slot->ammo = AddToCount(slot->ammo, rounds);
    slot->have = true;
    slot->weapUI->SetActive(true);
}

bool PlayerManager::HaveWeapon(int id, int& ammo) {
    const UIWeapon* slot = SlotOf(id);
    const bool have = slot && slot->have;
    ammo = have ? slot->ammo : 0;
    return have;
}

void PlayerManager::UpdateAmmo() {
    for (UIWeapon& slot : weapons) slot.ammo = player->runtime.Find(slot.ID)->Rounds();
}

// Changes the buttons and the runtime weapon but leaves `have` alone, so LoadState can bring the
// buttons back. The extra magazine comes on top of those asked for: 2 with 30 rounds each gives
// 90.
void PlayerManager::GiveWeaponForTime(int ID, int magazine) {
    AnimationWeapon::inst->ReInit();
    player->EquipRuntimeWeapon(WeaponId::kFists);
    for (const UIWeapon& slot : weapons) slot.weapUI->SetActive(slot.ID == ID);
    if (RuntimeWeapon* weapon = player->runtime.Find(ID)) weapon->Load((magazine + 1) * weapon->w_actual->magazineAmmo);
}

void PlayerManager::ChangeMaterial(const MaterialPtr& mat) {
    if (!skines.empty()) smr->material = mat;
}

void PlayerManager::TakeTank() {
    if (Store::GetInt(Keys::kTank) != 1) return;
    Minimap::Inst()->AddObject(InstantiateAt(tankPref, *tankPos), MinimapIconKind::Tank);
}

// RemoveAll drops the tank's icon too, so RestockWorld has to come after this.
void PlayerManager::MinimapIcons() {
    Minimap::Inst()->RemoveAll();
    TheOnly<DailyGifts>()->Init();
}

}  // namespace Corvid
