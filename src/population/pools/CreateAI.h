#pragma once

#include <optional>

#include "core/Prelude.h"

namespace Corvid {

/// Keeps the city populated around the player. It stands on the hub's object.
class CreateAI : public Component {
public:
    static inline Ref<CreateAI> inst;

    // Seconds between spawns.
    float humanTime = 2.0f;
    float policeTime = 4.0f;
    float vehTime = 3.0f;
    float vehPolTime = 10.0f;

    Ref<Camera> cam;  ///< Spawns keep out of its view, and out of that of any other live gameplay camera.
    Refs<Camera> otherCams;
    Ref<Collider> checkBound;     ///< The size of a person, on an inactive object.
    Ref<Object> paths;            ///< All road nodes lie below it.
    float offsetDistance = 5.0f;  ///< Metres round a node that must be free of vehicles.

    bool createVehicles = true;
    bool createHumans = true;
    bool createPolice = false;
    bool createPoliceVeh = false;
    Refs<Node> nodes;

    /// Switches all four spawners.
    void CreateObjects(bool value);

    /// Move a calm walker or car that has fallen behind to a fresh place, if one can be found just now.
    void ChangeHumanTransorm(Object& tr);
    void ChangeVehicleTransform(Object& tr);

    /// The nodes whose squared distance to the player lies between the two.
    std::vector<Node*> NodesBetween(float minD, float maxD) const;

private:
    void OnCreate() override;
    void OnFrame() override;

    bool InView(const Bounds& bounds) const;
    bool WouldBeSeenAt(Vec3 point) const;
    bool IsOccupied(const Node& node) const;
    std::optional<Vec3> HiddenFootpath(float radius) const;
    Node* NodeDistance(float minD, float maxD, bool inCamera) const;
    bool CreateAIHuman(bool cit);
    bool InstantiateVehicle(Node* node);
    bool InstantiatePoliceVehicle(Node* node);

    float vehicleTimer = 1.0f;
    float humanTimer = 1.0f;
    float policeTimer = 4.0f;
    float policeVehTimer = 10.0f;
    float tvt = 0.0f;  ///< The pause before the next car is moved.
};

}  // namespace Corvid
