/*
 * Plays a conversation page by page as a set of routines around one tap handler. The box slides
 * up, each page rings first if it asks to, and its text is then typed out. A tap completes a page
 * that is still being typed, and turns one that is complete; after the last page the box slides
 * down and the end action runs. `canTouch` and `done` carry the state between the routines and
 * TouchScreen.
 */
#include "missions/start/DialogeSystem.h"

#include "core/services/AudioManager.h"
#include "platform/animation/Animator.h"
#include "platform/input/Input.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace Corvid {
namespace {

constexpr const char* kIndent = "    ";
constexpr const char* kTyping = "AnimateText";
constexpr float kSlideTime = 0.5f;  ///< Seconds.
constexpr float kRingTime = 0.4f;
constexpr float kTapGuard = 0.05f;
constexpr float kRingVolume = 0.9f;

/// Whether `byte` goes on with the UTF-8 character before it.
bool Continues(char byte) {
    // Such bytes have the top bits 10. In "é", which is C3 A9, the second byte gives A9 & C0 = 80
    // and continues, while C3 & C0 = C0 starts a character.
    return (static_cast<unsigned char>(byte) & 0xC0) == 0x80;
}

}  // namespace

void DialogeSystem::StartDialoge(std::shared_ptr<const Dialoge> dial) {
    // A conversation that is still open is cut off here, and its end action does not run.
    StopAllRoutines();
    currentDialoge = std::move(dial);
    currentMsg = 0;
    canTouch = false;
    ShowSpeaker();
    Start(StartDialogeIE(), "StartDialogeIE");
}

void DialogeSystem::Dismiss() {
    StopAllRoutines();
    AudioManager::inst->TextAudio(false);
    currentDialoge = nullptr;
    canTouch = false;
    if (dialogeUI) dialogeUI->Self().SetActive(false);
}

const std::string& DialogeSystem::Words() const {
    return Input::IsTouchMode() && !Page().touchText.empty() ? Page().touchText : Page().text;
}

void DialogeSystem::ShowSpeaker() {
    nameNPS->text = Page().nameNPS;
    portrait->sprite = currentDialoge->portraits.at(Page().idSprite);
    textDialoge->text.clear();
    arrow->SetActive(false);
}

Routine DialogeSystem::StartDialogeIE() {
    dialogeUI->Self().SetActive(true);
    dialogeUI->Play("Up");
    co_await RealSeconds(kSlideTime);
    BeginPage();
}

void DialogeSystem::BeginPage() {
    if (Page().anim) {
        Start(Ding(), "Ding");
        return;
    }
    Start(AnimateText(), kTyping);
    Start(CantTouchThis());
}

Routine DialogeSystem::Ding() {
    dialogeUI->Play("Ding");
    AudioManager::inst->ActionSound(ringPhone, kRingVolume);
    co_await RealSeconds(kRingTime);
    Start(AnimateText(), kTyping);
    // Taps stay shut out during the ring, when `done` still holds the value of the page before.
    co_await CantTouchThis();
}

Routine DialogeSystem::AnimateText() {
    AudioManager::inst->TextAudio(true);
    done = false;
    const std::string text = Words();
    for (std::size_t typed = 1; typed <= text.size(); ++typed) {
        // Stopping before a continuing byte would show half a character. For "é!" the length 1 is
        // skipped, then 2 and 3 are shown. At the full length this reads the string's closing
        // null, which does not continue anything, so the last letter is shown too.
        if (Continues(text[typed])) continue;
        textDialoge->text = kIndent + text.substr(0, typed);
        co_await RealSeconds(timeNext);
    }
    CompletePage();
}

void DialogeSystem::CompletePage() {
    // After a tap the typing is still under way and would overwrite the full text with a shorter
    // piece.
    StopRoutines(kTyping);
    AudioManager::inst->TextAudio(false);
    textDialoge->text = kIndent + Words();
    arrow->SetActive(true);
    done = true;
}

void DialogeSystem::TouchScreen() {
    // Each accepted tap uses up the permission, and CantTouchThis gives it back after the guard
    // time. The tap that ends the conversation starts no guard, so the closing slide cannot be
    // tapped.
    if (!std::exchange(canTouch, false)) return;
    AudioManager::inst->Click();
    if (!done) {
        CompletePage();
        Start(CantTouchThis());
    } else if (++currentMsg < std::ssize(currentDialoge->pages)) {
        ShowSpeaker();
        BeginPage();
    } else {
        Start(EndDialoge());
    }
}

Routine DialogeSystem::CantTouchThis() {
    co_await RealSeconds(kTapGuard);
    canTouch = true;
}

Routine DialogeSystem::EndDialoge() {
    arrow->SetActive(false);
    dialogeUI->Play("Down");
    co_await RealSeconds(kSlideTime);
    // Taken before Dismiss, which clears currentDialoge. The action runs with the box already
    // closed, so it finds IsOpen false.
    const auto endAction = currentDialoge->endDial;
    Dismiss();
    if (endAction) endAction->Something();
}

}  // namespace Corvid
