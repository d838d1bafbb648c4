/*
 * Sells, upgrades and places the one partner whom the player can hire. Init loads his level and
 * sets a waiting body at spawn; BuyPartner lets it follow, and the mission calls hide it or bring
 * it back beside the player. Neither purchased nor dead is set while he waits for hire. Death
 * clears the first and sets the second, and OnFrame then counts until CreatePartner clears both.
 * Init has to come first, since it makes the partner and sets inst.
 */
#include "population/partner/PartnerManager.h"

#include "core/character/StatesManager.h"
#include "core/hub/GameManager.h"
#include "core/minimap/Minimap.h"
#include "core/progress/PlayerManager.h"
#include "core/progress/ProfileKeys.h"
#include "core/services/AudioManager.h"
#include "platform/base/Log.h"
#include "platform/navigation/NavAgent.h"
#include "platform/physics/Body.h"
#include "platform/scene/Find.h"
#include "platform/store/Store.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "population/people/AIManager.h"
#include "population/pools/DestroyGameObject.h"

namespace Corvid {
namespace {

// Indexed by partnerLevel, so kTopLevel has to stay the index of the last entry.
constexpr int kWeaponByLevel[] = {WeaponId::kPistol, WeaponId::kScorp, WeaponId::kAk47};
constexpr int kTopLevel = 2;
constexpr float kReplacedAfter = 30.0f;  ///< Seconds.

std::string Price(int amount) {
    return fmt::format("{} $", amount);
}

}  // namespace

void PartnerManager::Init() {
    // Without a prefab inst stays empty, and PartnerTrigger then opens nothing.
    if (!aiPrefab) return;
    partnerLevel = Store::GetInt(Keys::kPartnerLvl);
    // The stored level is checked before use because it indexes both the weapon table and costUps.
    if (partnerLevel < 0 || partnerLevel > kTopLevel) {
        Log::Warning("Don't have this level");
        partnerLevel = 0;
    }
    costPartnerText->text = Price(costPartner);
    ShowLevelPrice();
    CreatePartner();
    inst = this;
}

void PartnerManager::ShowLevelPrice() {
    levelBtn->interactable = partnerLevel < kTopLevel;
    // The price is looked up only below the top level, so costUps needs two entries, for 0 to 1
    // and 1 to 2.
    costLevelUpText->text = levelBtn->interactable ? Price(costUps.at(partnerLevel)) : "Maximum";
}

/// He replaces one who is still waiting to be hired. A dead one is left to his despawner.
void PartnerManager::CreatePartner() {
    if (partner && !partner->states.isDead) {
        partner->Self().SetActive(false);
        partner->Self().Destroy();
    }
    Object& person = InstantiateAt(aiPrefab, *spawn);
    person.Need<DestroyGameObject>().destroyObject = true;
    person.Need<AIManager>().InitPartner(nullptr);
    partner = person.Need<StatesManager>();
    // Until he is bought his body is kinematic and his state is stay, in which a friend does not
    // steer after the player. BuyPartner lifts both.
    partner->rigid->SetKinematic(true);
    Equip();
    Minimap::Inst()->AddObject(person, MinimapIconKind::Partner);
    buyArea->SetActive(true);
    purchased = dead = false;
    t = 0.0f;
}

void PartnerManager::Equip() {
    partner->aiManager->hashWeapon = kWeaponByLevel[partnerLevel];
    partner->EquipRuntimeWeapon(kWeaponByLevel[partnerLevel]);
}

void PartnerManager::OpenPanel() {
    AudioManager::inst->Click();
    cam->SetActive(true);
    buyPanel->SetActive(true);
}

void PartnerManager::ClosePanel() {
    HidePanel();
    AudioManager::inst->Click();
}

void PartnerManager::HidePanel() {
    cam->SetActive(false);
    buyPanel->SetActive(false);
}

bool PartnerManager::CanAfford(int price) const {
    if (PlayerManager::inst->money >= price) return true;
    PlayerManager::inst->TextMessage(3.0f, "No money", true);
    return false;
}

void PartnerManager::BuyPartner() {
    // CanAfford comes last because it shows a message when it fails; a repeated purchase is
    // refused without one.
    if (purchased || dead || !CanAfford(costPartner)) return;
    PlayerManager::inst->TakeMoney(-costPartner);
    purchased = true;
    partner->rigid->SetKinematic(false);
    partner->aiManager->ChangeAIState(AIStates::follow);
    buyArea->SetActive(false);
    HidePanel();
}

void PartnerManager::LevelUp() {
    if (partnerLevel == kTopLevel || !CanAfford(costUps.at(partnerLevel))) return;
    // The price is read before the level goes up. From level 0 he costs costUps[0], and 1 is
    // stored.
    PlayerManager::inst->TakeMoney(-costUps.at(partnerLevel));
    Store::SetInt(Keys::kPartnerLvl, ++partnerLevel);
    // While he is dead only the level changes; CreatePartner arms his replacement to match.
    if (!dead) Equip();
    AudioManager::inst->Click();
    ShowLevelPrice();
}

void PartnerManager::WarpPartner() {
    purchased ? ShowBesidePlayer() : Hide();
}

void PartnerManager::RemovePartner(bool /*fromScene*/) {
    Hide();
}

void PartnerManager::AddPartner() {
    purchased&& partner ? ShowBesidePlayer() : CreatePartner();
}

void PartnerManager::HidePartner(bool hide) {
    if (purchased) hide ? Hide() : ShowBesidePlayer();
}

void PartnerManager::Hide() {
    buyArea->SetActive(false);
    HidePanel();
    if (dead || !partner) return;
    // FastOut does nothing for an inactive partner, so he has to leave his vehicle before he is
    // switched off.
    FastOut();
    Unmark(partner->Self());
    partner->Self().SetActive(false);
}

void PartnerManager::ShowBesidePlayer() {
    // He is switched on first, since FastOut tests for that, and is out of any vehicle before his
    // agent is warped.
    partner->Self().SetActive(true);
    FastOut();
    const Object& player = *GameManager::instance->player;
    partner->aiManager->navAgent->Warp(player.Position() + player.Right());
    // AIManager::OnDisable dropped his subscriptions when he was hidden, so they are made again
    // here.
    partner->aiManager->InitDelegate();
    Equip();
    Minimap::Inst()->AddObject(partner->Self(), MinimapIconKind::Partner);
}

void PartnerManager::FastOut() {
    if (purchased && partner && partner->Self().IsActive()) partner->aiManager->FastOut();
}

void PartnerManager::Death() {
    purchased = false;
    dead = true;
    buyArea->SetActive(false);
    HidePanel();
}

void PartnerManager::OnFrame() {
    if (!dead) return;
    // Counts only while he is dead. CreatePartner sets t back to zero, so the next death again
    // waits the full thirty seconds, unless AddPartner replaces him sooner.
    t += Time::Delta();
    if (t >= kReplacedAfter) CreatePartner();
}

void PartnerTrigger::OnTriggerEnter(Collider& other) {
    if (IsPlayer(other) && PartnerManager::inst) PartnerManager::inst->OpenPanel();
}

}  // namespace Corvid
