/*
 * Warns a player who leaves the battle's area and kills him if he stays away. Each side raises a
 * flag when he or his car touches it, and the manager polls the flags and runs the countdown while
 * one of them is up.
 */
#include "missions/battles/BorderManager.h"

#include "core/hub/GameManager.h"
#include "core/progress/PlayerManager.h"
#include "platform/base/Log.h"
#include "platform/physics/Collider.h"

namespace Corvid {

void HeliBattleBorder::OnTriggerEnter(Collider& other) {
    trigger |= IsPlayerOrHisCar(other);
}

void HeliBattleBorder::OnTriggerExit(Collider& other) {
    if (!IsPlayerOrHisCar(other)) return;
    const Vec3 offset = Self().ToLocal(other.Self().Position());
    const float across = side == Side::xLeft || side == Side::xRight ? offset.x : offset.z;
    // The inside lies towards positive local coordinates for xLeft and zDown, and towards negative
    // ones for the other two. Leaving a side outwards keeps its flag up, since he is then beyond
    // it.
    const bool backInside = side == Side::xLeft || side == Side::zDown ? across > 0.0f : across < 0.0f;
    if (backInside) trigger = false;
}

void BorderManager::OnStart() {
    for (auto* border : Self().GetAllInChildren<HeliBattleBorder>()) borders.emplace_back(border);
}

void BorderManager::OnFrame() {
    PlayerManager& hud = *PlayerManager::inst;
    const bool outside = std::ranges::any_of(borders, [](const auto& border) { return border->trigger; });
    const bool wasOutside = std::exchange(gameOver, outside);
    if (!outside) {
        if (wasOutside) hud.StopMes();
        return;
    }

    // The first frame outside starts from the full time and later ones count down, so coming back
    // and leaving again begins a new countdown.
    timer = wasOutside ? timer - Time::Delta() : timeBeforeGO;
    const std::string text = fmt::format("{}\n{}...", massage, RoundToInt(timer));
    wasOutside ? hud.RewriteMessage(text) : hud.TextMessage(timeBeforeGO, text, true);
    if (timer > 0.0f) return;
    hud.Death(false);
    Destroy();
}

}  // namespace Corvid
