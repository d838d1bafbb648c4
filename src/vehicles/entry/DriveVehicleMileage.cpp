/*
 * Adds up the metres ridden by car or bike, and after every 50 stores the total and reports it in
 * kilometres.
 */
#include "core/progress/ProfileKeys.h"
#include "frontend/services/GPGSIds.h"
#include "frontend/services/SocialInstance.h"
#include "platform/store/Store.h"
#include "vehicles/entry/DriveVehicle.h"

namespace Corvid {
namespace {

constexpr float kSaveEvery = 50.0f;  ///< Metres.

}  // namespace

void DriveVehicle::LoadDistance() {
    distanceTravelled = lastSaveDist_ = Store::GetFloat(Keys::kDistTravel);
}

void DriveVehicle::CountDistance() {
    if (!gettingOnCar && !gettingOnBike) return;
    distanceTravelled += Distance(std::exchange(lastPosition_, Self().Position()), Self().Position());
    if (distanceTravelled - lastSaveDist_ < kSaveEvery) return;
    // Moves on by exactly 50, so the rest is carried over: from 1000, a total of 1053 stores 1050
    // and keeps 3 towards the next.
    lastSaveDist_ += kSaveEvery;
    if (const auto& social = SocialInstance::Instance) {
        social->ReportScore(GPGSIds::leaderboard_total_mileage, lastSaveDist_ / 1000.0f);
    }
    Store::SetFloat(Keys::kDistTravel, lastSaveDist_);
}

}  // namespace Corvid
