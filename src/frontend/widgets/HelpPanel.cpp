/*
 * Pulses the hint each frame, and takes clicks only once the wait begun on enabling has set
 * `touch`. A click that counts plays a sound and deactivates the parent, and the hint along with
 * it.
 */
#include "frontend/widgets/HelpPanel.h"

#include "core/services/AudioManager.h"
#include "platform/ui/Widget.h"

namespace Corvid {
namespace {

constexpr float kDeafTime = 0.5f;  ///< Seconds.
constexpr float kPulseSpeed = 0.5f;

}  // namespace

void HelpPanel::OnEnable() {
    Self().Need<Widget>().touchable = true;
    Start(Wait());
}

Routine HelpPanel::Wait() {
    co_await GameSeconds(kDeafTime);
    touch = true;
}

void HelpPanel::OnFrame() {
    pulse.Advance(Self(), kPulseSpeed);
}

void HelpPanel::OnPointerClick(const PointerEvent&) {
    if (!touch) return;
    AudioManager::inst->Click();
    Self().Parent()->SetActive(false);
}

}  // namespace Corvid
