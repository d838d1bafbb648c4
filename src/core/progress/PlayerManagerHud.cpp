/*
 * Draws the bars and the ammo on each frame and runs the timed parts of the HUD: the rolling money
 * counter, the message box, the large banner and the black panel. The timed parts are coroutines,
 * and the handles textCor, stopText, cash and bp keep two of a kind from working against each
 * other. Messages and the counter wait by the game's clock and stand still in a pause, while the
 * banner and, by default, the fades go by real time.
 */
#include "core/camera/CameraHandler.h"
#include "core/character/StatesManager.h"
#include "core/hub/GameManager.h"
#include "core/player/InputHandler.h"
#include "core/progress/Counting.h"
#include "core/progress/PlayerManager.h"
#include "core/services/AudioManager.h"
#include "platform/animation/Animator.h"
#include "platform/base/Log.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/Widget.h"

namespace Corvid {
namespace {

constexpr float kRefillWhileMoving = 0.1f;  ///< Shares of the stamina bar a second.
constexpr float kRefillAtRest = 0.2f;
constexpr float kBlinkRate = 2.0f;
constexpr int kLargestMoneyStep = 1000;

constexpr float kBeat = 0.01f;  ///< Seconds; the shortest wait that stands still with the game.
constexpr float kPopupSlide = 0.5f;
constexpr float kMessageVolume = 0.8f;
constexpr float kMassiveTextTime = 2.5f;

// 50 of 100 with a full share of 0.25 fills 0.125 of the image. Negative values count as empty.
float Fill(int value, int most, float full) {
    return static_cast<float>(std::max(value, 0)) / static_cast<float>(most) * full;
}

}  // namespace

void PlayerManager::OnFrame() {
    // Until Init has set `inst`, nothing has been loaded that could be drawn.
    if (inst == this) UITick();
}

void PlayerManager::UITick() {
    healthBar->fillAmount = Fill(player->curHealth, player->maxHealth, kFullHealthFill);
    armorBar->fillAmount = Fill(player->curArmor, player->maxArmor, kFullArmorFill);

    const RuntimeWeapon& weapon = *player->curWeapon;
    const bool melee = weapon.w_actual->weaponType == WeaponType::melee;
    ammoText->text = melee ? "" : fmt::format("{}/{}", weapon.curAmmo, weapon.curCarrying);

    if (!player->states.isRunning) RefillStamina();
    // Exhaustion holds until the bar is full: only RefillStamina sets `canSp` again, so a
    // half-filled bar still blinks.
    if (sprintUI.sliderSp->Normalized() <= 0.0f) sprintUI.canSp = false;
    sprintUI.canvasSp->alpha = sprintUI.canSp ? 1.0f : StaminaBlink();
}

void PlayerManager::RefillStamina() {
    Slider& bar = *sprintUI.sliderSp;
    if (bar.Value() == bar.Max()) {
        sprintUI.canvasSp->Self().SetActive(false);
        sprintUI.canSp = true;
        return;
    }
    const bool moving = ih->Vertical() != 0.0f || ih->Horizontal() != 0.0f;
    // The factor Max makes the time to refill the same for any stamina: 10 seconds from empty
    // while moving, 5 at rest.
    bar.SetValue(bar.Value() + Time::Delta() * (moving ? kRefillWhileMoving : kRefillAtRest) * bar.Max());
}

// Alpha falls from 1.0 to 0.2 and climbs from 0.1 to 0.9, about 0.4 seconds each way. The call
// that ends the climb goes straight on to the first step down, and each limit is reset for its
// next turn as it is reached.
float PlayerManager::StaminaBlink() {
    if (!timertr) {
        minAlphaZ += kBlinkRate * Time::Delta();
        if (minAlphaZ < 0.9f) return minAlphaZ;
        timertr = true;
        minAlphaZ = 0.1f;
    }
    maxAlphaZ -= kBlinkRate * Time::Delta();
    if (maxAlphaZ > 0.2f) return maxAlphaZ;
    timertr = false;
    return std::exchange(maxAlphaZ, 1.0f);
}

Routine PlayerManager::TakeMoneyIE() {
    while (uiMoney != money) {
        // From 0 to 2500 the counter takes one step of 1000, then hundreds up to 2300, tens up to
        // 2480, and ones for the rest.
        uiMoney = RollTowards(uiMoney, money, kLargestMoneyStep);
        moneyText->text = std::to_string(uiMoney);
        co_await GameSeconds(kBeat);
    }
}

void PlayerManager::TextMessage(float time, std::string text, bool stop) {
    if (!textCor.IsRunning()) {
        // A lowering still under way would otherwise end by hiding the box that the new message
        // has just raised.
        stopText.Stop();
        textCor = Start(TextMessageIE(time, std::move(text)));
    } else if (stop) {
        StopMes(time, std::move(text));
    }
}

void PlayerManager::StopMes(float time, std::string text) {
    if (!textCor.IsRunning()) return;
    // Stopped first, so that StopMesIE finds no message running when it calls TextMessage and its
    // text is shown.
    textCor.Stop();
    stopText = Start(StopMesIE(time, std::move(text)));
}

void PlayerManager::RewriteMessage(std::string text) {
    Ref<Text>(message->GetInChildren<Text>(Search::All))->text = std::move(text);
}

Routine PlayerManager::TextMessageIE(float time, std::string text) {
    RewriteMessage(text);
    message->SetActive(true);
    // In a pause the sound and the slide are held back here until the game's time runs again.
    co_await GameSeconds(kBeat);
    AudioManager::inst->ActionSound(clipMessage, kMessageVolume);
    message->Need<Animator>().Play("Up");
    co_await GameSeconds(time);
    message->Need<Animator>().Play("Down");
    co_await GameSeconds(kPopupSlide);
    message->SetActive(false);
}

Routine PlayerManager::StopMesIE(float time, std::string text) {
    message->Need<Animator>().Play("Down");
    co_await GameSeconds(kPopupSlide);
    if (time != 0.0f) {
        TextMessage(time, text, true);
    } else {
        message->SetActive(false);
    }
}

void PlayerManager::ShowBanner(Object& banner, std::string text) {
    Ref<Text>(banner.GetInChildren<Text>(Search::All))->text = std::move(text);
    banner.SetActive(true);
    banner.Need<Animator>().CrossFade("Up", 0.0f);
}

void PlayerManager::MassiveText(std::string text) {
    Start(MassiveTextIE(std::move(text)));
}

Routine PlayerManager::MassiveTextIE(std::string text) {
    ShowBanner(*massiveText, text);
    // Real time, so the banner goes even if a panel has stopped the game meanwhile.
    co_await RealSeconds(kMassiveTextTime);
    massiveText->SetActive(false);
}

void PlayerManager::BlackPanel(bool up) {
    // Two fades at once would overwrite each other's alpha on every frame.
    bp.Stop();
    bp = Start(Fade(up, kFadeTime));
}

void PlayerManager::BlackScreenTransform(Object& point) {
    Start(BlackScreenTransformIE(point));
}

Routine PlayerManager::BlackScreenTransformIE(Ref<Object> point) {
    co_await Fade(true, kFadeTime);
    // He may have got into a car during the fade, whose seat he must stay on.
    if (player->curState != CharState::car) GameManager::instance->TeleportPlayer(*point);
    co_await RealSeconds(kFadeTime);
    co_await Fade(false, kFadeTime);
}

Routine PlayerManager::Fade(bool up, float seconds, float (*delta)()) {
    // With 0.5 seconds and frames of 0.02, `done` grows by 0.04 a frame, about 25 frames in all.
    // The loop stops short of the end, so the exact final alpha is set after it.
    for (float done = 0.0f; done < 1.0f; done += delta() / seconds) {
        SetBlack(up ? done : 1.0f - done);
        co_await NextFrame();
    }
    SetBlack(up ? 1.0f : 0.0f);
    // SetBlack switches the panel on at each call, so a clear one has to be switched off last.
    blackPanel->Self().SetActive(up);
}

void PlayerManager::SetBlack(float alpha) {
    blackPanel->color.a = alpha;
    blackPanel->Self().SetActive(true);
}

}  // namespace Corvid
