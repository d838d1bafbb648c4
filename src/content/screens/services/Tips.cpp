/*
 * Hands out the tips in table order, one for each call, and keeps the place in the platform's
 * store under a single key, so that all callers share one round.
 */
#include "content/screens/services/Tips.h"

#include <iterator>

#include "content/screens/theme/Symbols.h"
#include "platform/store/Store.h"

namespace Corvid::Content {
namespace {

constexpr const char* kTurnKey = "Tip";

constexpr Tip kTips[] = {
    {Symbol::kMap, "Lost already?", "Pause the game to see the whole island, with every mission marked on it."},
    {Symbol::kTaxi, "Honest money", "Get into a taxi and take a fare. The longer the trip, the better it pays."},
    {Symbol::kPolice, "Lie low", "Stay out of the police's sight, and your stars fall away one by one."},
    {Symbol::kShield, "Dress for work", "Armour takes the damage before your health does. The shop sells it."},
    {Symbol::kTarget, "Keep your eyes up", "Fifteen targets are hidden around the city. Hit them all for a prize."},
    {Symbol::kGift, "Come back tomorrow", "There is a gift waiting for you on every day that you play."},
    {Symbol::kTruck, "Special delivery", "Cargo vans have jobs of their own. Get in and see what needs moving."},
    {Symbol::kPeople, "Bring a friend", "A partner waits for hire in the Old Town, and he is good in a fight."},
    {Symbol::kCart, "Clean record", "The shop opens, and the game saves, only while the police are not after you."},
};

}  // namespace

const Tip& NextTip() {
    // The cast to unsigned comes before the remainder, so any stored number gives a valid index,
    // even a negative one or one left by a longer table. With 9 tips, a stored 8 gives the last
    // tip and stores 9, and 9 % 9 starts again at 0.
    const std::size_t turn = static_cast<std::size_t>(Platform::Store::GetInt(kTurnKey)) % std::size(kTips);
    Platform::Store::SetInt(kTurnKey, static_cast<int>(turn) + 1);
    return kTips[turn];
}

}  // namespace Corvid::Content
