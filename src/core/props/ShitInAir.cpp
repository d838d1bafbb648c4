/*
 * Sends objects between points, one launch at a time. The timer picks the moment, Launch chooses
 * the start and goal, and OnFrame moves whatever is flying and hides it on arrival.
 */
#include "core/props/ShitInAir.h"

namespace Corvid {

void ShitInAir::OnStart() {
    timer = static_cast<float>(Random().Range(0, 10));
}

void ShitInAir::OnFrame() {
    if (timer >= 0.0f) {
        timer -= Time::Delta();
    } else if (!objs.empty()) {
        Launch(objs[Random().Index(objs)]);
        // Restarted even when the chosen object was still flying and Launch did nothing.
        timer = waitTime;
    }

    for (FlyObject& flyer : objs) {
        if (!flyer.flying) continue;
        const Vec3 goal = flyer.point->Position();
        flyer.obj->SetPosition(MoveTowards(flyer.obj->Position(), goal, flyer.speed * 100.0f * Time::Delta()));
        flyer.flying = flyer.obj->Position() != goal;
        flyer.obj->SetActive(flyer.flying);
    }
}

void ShitInAir::Launch(FlyObject& flyer) {
    if (flyer.flying) return;
    const int from = Random().Index(points);
    flyer.obj->SetPosition(points.at(from)->Position());
    // The remainder wraps round the list: with 8 points, 3 on from 6 is 9 % 8, or 1.
    flyer.point = points[(from + Random().Range(3, 5)) % points.size()];
    if (flyer.rotate) flyer.obj->LookAt(flyer.point->Position());
    flyer.flying = true;
}

}  // namespace Corvid
