/*
 * Keeps the inactive copies of people and vehicles in one list for each kind, and hands them out
 * and takes them back. OnCreate stocks the lists through Make, which ends in ReturnInPool, the
 * same way by which used objects come back. A pooled copy is inactive, a child of this object and
 * on one list, and taking it out undoes all three. The arena's list is filled and cleared
 * separately.
 */
#include "population/pools/PoolerForAI.h"

#include "core/character/StatesManager.h"
#include "missions/arena/ArenaProps.h"
#include "population/pools/DestroyGameObject.h"
#include "vehicles/car/CarPhysics.h"

namespace Corvid {

void PoolerForAI::OnCreate() {
    using enum PoolObjs;
    instance = this;
    // `arena` is left out because StockOf throws for it. Three templates with four copies each
    // make twelve objects.
    for (const PoolObjs kind : {humans, vehicles, polices, swats, soldiers, polVeh, swatVeh, soldVeh, bandits}) {
        const Stock stock = StockOf(kind);
        for (const Template& source : stock.templates) {
            for (int i = 0; i < stock.copies; ++i) Make(kind, source);
        }
    }
}

PoolerForAI::Stock PoolerForAI::StockOf(PoolObjs obj) const {
    switch (obj) {
        case PoolObjs::humans: return {citizens, amountH, true};
        case PoolObjs::polices: return {polices, amountPol, true};
        case PoolObjs::swats: return {swats, amountSWAT, true};
        case PoolObjs::soldiers: return {soldiers, amountSold, true};
        case PoolObjs::bandits: return {bandits, amountBand, true};
        case PoolObjs::vehicles: return {vehicles, amountV, false};
        case PoolObjs::polVeh: return {polVeh, amountPolVeh, false};
        case PoolObjs::swatVeh: return {swatVeh, amountSWATVeh, false};
        case PoolObjs::soldVeh: return {soldVeh, amountSoldVeh, false};
        case PoolObjs::arena: break;
    }
    throw std::invalid_argument("the arena's pool has no templates of its own");
}

void PoolerForAI::Make(PoolObjs obj, const Template& source) {
    const bool person = StockOf(obj).people;
    Object& copy = person ? Instantiate(source, navmeshPoint->Position()) : Instantiate(source);
    // Set up while the copy is still active, since ReturnInPool switches it off.
    if (person) copy.Need<StatesManager>().Init();
    if (auto* car = copy.Get<CarPhysics>()) car->SetUpWheels();
    ReturnInPool(obj, copy);
}

Object* PoolerForAI::TakeFromPool(PoolObjs obj, Vec3 position, Quat rotation) {
    Refs<Object>& list = lists.at(static_cast<int>(obj));
    // Copies that were destroyed while pooled are dropped first, so the draw below cannot land on
    // one.
    std::erase_if(list, [](const Ref<Object>& copy) { return !copy || copy->IsDoomed(); });
    if (list.empty()) {
        if (obj == PoolObjs::arena) return nullptr;
        Make(obj, Random().Pick(StockOf(obj).templates));
    }

    const auto drawn = list.begin() + Random().Index(list);
    Object& copy = **drawn;
    // This removes the list's reference and not the object, so `copy` stays valid.
    list.erase(drawn);
    // While the pool is still its parent, ReturnInPool would take the copy for one already
    // returned and ignore it.
    copy.SetParent(nullptr);
    // Placed before it is switched on, so that whatever runs on enabling finds it at its new
    // position.
    copy.Place(position, rotation);
    copy.SetActive(true);
    return &copy;
}

void PoolerForAI::ReturnInPool(PoolObjs obj, Object& go) {
    // The parent shows whether it is pooled already, so a second return cannot list it twice and
    // hand it to two users.
    if (go.Parent() == &Self()) return;
    go.SetActive(false);
    go.SetParent(&Self());
    lists.at(static_cast<int>(obj)).emplace_back(go);
}

void PoolerForAI::Forget(const Object& go) {
    // The caller does not say which pool it came from, so every list is searched.
    for (Refs<Object>& list : lists)
        std::erase_if(list, [&go](const Ref<Object>& copy) { return !copy || copy == &go; });
}

void PoolerForAI::FillPoolArena(const std::vector<Template>& people, int count) {
    ClearPoolArena();
    for (int i = 0; i < count; ++i) {
        Object& fighter = Instantiate(Random().Pick(people), navmeshPoint->Position());
        fighter.Add<ArenaPeople>();
        fighter.Need<StatesManager>().startWeaponID = Random().Chance(0.5f) ? WeaponId::kPistol : WeaponId::kAk47;
        auto& despawner = fighter.Need<DestroyGameObject>();
        // With `human` off, the despawner does not remove a fighter for being far away, and with
        // `arena` on, Leave brings him back to this list.
        despawner.human = false;
        despawner.arena = true;
        ReturnInPool(PoolObjs::arena, fighter);
    }
}

void PoolerForAI::ClearPoolArena() {
    // The list is emptied before the fighters are destroyed, because their OnDestroy calls Forget,
    // which erases from these lists. Fighters who are out of the pool are not touched.
    for (const auto& fighter : std::exchange(lists[static_cast<int>(PoolObjs::arena)], {})) {
        if (fighter) fighter->Destroy();
    }
}

}  // namespace Corvid
