#include "core/minimap/NavigationArrow.h"

#include "core/hub/GameManager.h"
#include "core/minimap/Minimap.h"
#include "platform/base/Log.h"
#include "platform/ui/Text.h"

namespace Corvid {

void NavigationArrow::OnCreate() {
    inst = this;
    textMeters = meter->GetInChildren<Text>(Search::All);
}

void NavigationArrow::RotateOnOff(Object* t, bool on) {
    rotate = on;
    target = t;
    textMeters->text.clear();
    meter->SetActive(on);
    if (on) return;
    arrow->SetActive(false);
    arrowGyre->SetActive(false);
}

void NavigationArrow::OnLateFrame() {
    if (!rotate) return;
    if (!target) {
        RotateOnOff(nullptr, false);
        return;
    }
    arrow->SetActive(!Minimap::isGyre);
    arrowGyre->SetActive(Minimap::isGyre);
    Object& shown = Minimap::isGyre ? *arrowGyre : *arrow;
    shown.LookAt(target->Position());
    // From the man himself: the camera hangs metres behind him, and a car parked on its mark would read far off.
    const GameManager* game = GameManager::instance.Get();
    const Vec3 from = game && game->player ? game->player->Position() : shown.Position();
    textMeters->text = fmt::format("{:02} m", RoundToInt(Distance(from, target->Position())));
}

}  // namespace Corvid
