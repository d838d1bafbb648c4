#pragma once

// What every header of the game's rules starts from: the scene model, and the names of the classes that refer to each
// other, so that a header seldom needs another.

#include <memory>
#include <string>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/math/Random.h"
#include "platform/scene/Component.h"
#include "platform/scene/Event.h"
#include "platform/scene/Template.h"
#include "platform/time/Time.h"

namespace Platform {

class Animator;
class AudioListener;
class AudioSource;
class Body;
class Button;
class Camera;
class CanvasGroup;
class CapsuleCollider;
class Dropdown;
class Flare;
class Image;
class Light;
class NavAgent;
class ParticleSystem;
class Probe;
class Renderer;
class SkinnedMeshRenderer;
class Slider;
class SpriteRenderer;
class Text;
class TouchControl;
class Widget;
struct Material;
struct RayHit;

using MaterialPtr = std::shared_ptr<Material>;

}  // namespace Platform

namespace Corvid {

using namespace Platform;

class AIManager;
class AIVehicle;
class BikeComponents;
class BikeControl;
class CameraHandler;
class CarComponents;
class CarLine;
class CarPhysics;
class DestroyGameObject;
class DriveVehicle;
class HelicopterController;
class InputHandler;
class MissionTimer;
class Node;
class PlayerManager;
class PoliceLight;
class StatesManager;
class Tank;
class VehicleCamera;
class VehicleHit;
struct ResourcesManager;
struct Weapon;

using WeaponPtr = std::shared_ptr<const Weapon>;

/// The side of a character.
enum class Fraction {
    Enemy,   ///< Every AI person but the partner.
    Friend,  ///< The player and the partner.
};

/// A fresh copy of a data asset, for the fields that share one.
template <class Asset>
std::shared_ptr<Asset> Share(Asset asset = {}) {
    return std::make_shared<Asset>(std::move(asset));
}

}  // namespace Corvid
