#pragma once

#include "core/Prelude.h"

namespace Corvid {

/// What the taxi and cargo jobs share: a pickup, a destination, and the board's messages. Activating its object starts
/// it.
class Job : public Component {
public:
    Ref<Object> containerCarGetPoints;  ///< Its children are the pickups; the place stands within each one's collider.
    Ref<Object> passengerGetPoint;      ///< Below the parking place: where the passenger or the crate waits.
    Ref<Object> stopPlace;
    float metersBetween = 100.0f;  ///< The least distance of a destination.

    void Reset();
    void GetCarGetPos();
    void GetCarSetPos();
    void OnBtnAction();
    virtual void Deactivate() = 0;

private:
    void OnEnable() override { Reset(); }
    void OnMessage(const Message& message) override;
    void MoveStopPlace(Vec3 position, Quat rotation);

    virtual const Object& Destinations() const = 0;
    virtual void Prepare() = 0;
    virtual void Load() = 0;
    virtual void Unload() = 0;

    Vec3 carGetPos;
    Vec3 carSetPos;
    Ref<Object> carSetPoint;
    float distance = 0.0f;  ///< Metres, in a straight line.
    bool loaded = false;
};

}  // namespace Corvid
