#pragma once

#include "DrivingTest.h"
#include "platform/input/InputSystem.h"
#include "vehicles/entry/DriveVehicle.h"

namespace Corvid {

class BoatController;

/// The player in an empty yard, with just enough of a hub, cameras and HUD round him, and bare vehicles to order.
class RidingTest : public DrivingTest {
protected:
    RidingTest();
    ~RidingTest() override;

    CarComponents& ParkCar(Vec3 position);
    BikeComponents& ParkBike(Vec3 position);
    HelicopterController& ParkHeli(Vec3 position);
    Tank& ParkTank(Vec3 position);
    BoatController& ParkBoat(Vec3 position);

    /// Puts him next to the handle, and presses the button that then shows.
    void PressAt(const Object& handle, const Ref<Object>& button, GameManager::Request request);

    /// As if the lock of the last press had run out.
    void Press(GameManager::Request request);

    /// He is at the scene's root with his collider, HUD and camera, and bound to nothing.
    void ExpectOnFoot() const;

    static void Hold(std::string_view name, float value = 1.0f) { InputSystem::Get().SetValue(name, 0, value); }

    Ref<GameManager> hub;
    Ref<Object> player;
    Ref<DriveVehicle> drive;
    std::vector<bool> inOut;  ///< What `inOutEvent` has said.

private:
    void BuildHub(Object& root);
    void BuildPlayer(Object& root);
};

}  // namespace Corvid
