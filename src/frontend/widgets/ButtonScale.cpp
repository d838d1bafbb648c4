/*
 * Pulses a button and, if it has a spark, moves that along `loc` until its x reaches `point`, lets
 * it rest there for two real seconds, and then puts it back at the start.
 */
#include "frontend/widgets/ButtonScale.h"

#include "platform/ui/Widget.h"

namespace Corvid {
namespace {

constexpr float kSparkRest = 2.0f;  ///< Seconds.

}  // namespace

void ButtonScale::OnStart() {
    if (spark) RewindSpark();
}

void ButtonScale::OnFrame() {
    pulse.Advance(Self(), speedScale);
    if (!spark) return;
    if (spark->Position().x < point) return spark->SetPosition(spark->Position() + loc * (Pulse::Delta() * speedSpark));
    t += Time::RealDelta();
    if (t > kSparkRest) RewindSpark();
}

void ButtonScale::RewindSpark() {
    t = 0.0f;
    spark->SetPosition({-point, -point});
}

}  // namespace Corvid
