/*
 * Builds whole characters on an empty root object. BuildPlayer and BuildPerson share
 * BuildCharacter, which lays down the StatesManager, body, capsule, model, ragdoll, voice and
 * effects in an order where later steps use what earlier ones stored. AI people also get a mind, a
 * health and a despawner from their row in kCallings. PersonTemplate looks that row up at once but
 * builds nothing until its template is called with a root.
 */
#include "content/people/Characters.h"

#include "content/effects/Effects.h"
#include "content/people/Pace.h"
#include "content/people/PersonModel.h"
#include "content/people/Ragdoll.h"
#include "content/people/model/Skeleton.h"
#include "content/sound/Sounds.h"
#include "core/character/ChangeParent.h"
#include "core/character/GroundStay.h"
#include "core/character/MeleeFight.h"
#include "core/hub/Layer.h"
#include "core/hub/Tag.h"
#include "core/weapons/Weapon.h"
#include "platform/animation/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/effects/BlobShadow.h"
#include "platform/navigation/NavAgent.h"
#include "platform/physics/Body.h"
#include "platform/physics/Collider.h"
#include "platform/render/MeshRenderer.h"
#include "population/people/AIManager.h"
#include "population/people/MissionEnemy.h"
#include "population/pools/DestroyGameObject.h"

namespace Corvid::Content {
namespace {

/// A walker is given his velocity anew in each step, so at a true weight he would shove a parked car down the street.
constexpr float kMass = 8.0f;
// The centre lies at half the height, so the capsule's foot is at the root's origin: 0.9 - 1.8 / 2
// = 0.
constexpr CapsuleSetup kCapsule{.radius = 0.3f, .height = 1.8f, .centre = {0.0f, 0.9f, 0.0f}};
constexpr Vec2 kFootprint{0.7f, 0.6f};
constexpr ControllerStats kStats{Pace::kRun, Pace::kSprint, Pace::kCrouch, Pace::kAim, 10.0f};

/// A swimmer is held just under the depth at which swimming starts, so that the least rise of a beach lets him stand.
constexpr float kWadingDepth = Pace::kSwimDepth - 0.015f;

/// Metres either way. Someone who stops to punch at the edge of his reach must still land it.
constexpr float kStrikeDepth = 0.65f;

constexpr float kVoiceRange = 45.0f;     ///< Metres.
constexpr float kClearDistance = 55.0f;  ///< Metres; walkers appear up to 39 away.

// What sets one AI role apart from another, apart from looks. The defaults describe someone
// peaceful and unarmed, so a row for such a role can stop after `health`.
struct Calling {
    Role role;
    const char* name;
    int health;
    AIAgressive temper = AIAgressive::passive;
    int weapon = WeaponId::kFists;
    float shootDistance = 12.0f;
    int police = 0;  ///< The kind of officer, if he is one.
};

// Searched by role, so the order of rows is free. The values are positional: Police must spell out
// 12.0f, though it is the default, to reach `police` behind it. The player has no row, which is
// what makes PersonTemplate refuse him.
constexpr Calling kCallings[] = {
    {Role::Citizen, "Citizen", 45},
    {Role::Dancer, "Dancer", 45},
    {Role::Police, "Police", 70, AIAgressive::shooter, WeaponId::kPistol, 12.0f, 1},
    {Role::Swat, "SWAT", 110, AIAgressive::shooter, WeaponId::kApc9, 13.0f, 2},
    {Role::Soldier, "Soldier", 130, AIAgressive::shooter, WeaponId::kM16, 15.0f, 3},
    {Role::Gangster, "Gangster", 70, AIAgressive::shooter, WeaponId::kPistol, 14.0f},
    {Role::Partner, "Partner", 300, AIAgressive::shooter, WeaponId::kAk47, 18.0f},
};

void GiveVoice(StatesManager& character, bool female) {
    AudioSource& source = character.Self().Add<AudioSource>();
    source.spatialBlend = 1.0f;
    source.minDistance = 4.0f;
    source.maxDistance = kVoiceRange;
    character.source = source;
    character.footstepAudio = Clips(Sound::Step);
    character.swimmAudio = Clip(Sound::SwimStroke);
    character.hitAudio = Clips(female ? Sound::FemaleHurt : Sound::MaleHurt);
    character.screamAudio = Clips(female ? Sound::FemaleScream : Sound::MaleScream);
    character.deathAudio = Clips(female ? Sound::FemaleDeath : Sound::MaleDeath);
    character.flameAudio = Clips(female ? Sound::FemaleBurning : Sound::MaleBurning);
}

// Needs `activeModel`, because the fire hangs on the model and so scales with the build. The
// shadow and the splash hang on the root.
void GiveEffects(StatesManager& character) {
    Object& root = character.Self();
    character.shadow = root.AddChild(StatesManager::kShadowName);
    character.shadow->Add<BlobShadow>(kFootprint);
    character.flameParticle = AddBodyFire(character.activeModel->AddChild("Fire", {Rest::kHips}));
    // A swimmer's root lies kSwimDepth under the surface, so this offset puts the splash level
    // with the water. It stays inactive until he swims.
    character.waterSplash = root.AddChild("Splash", {kUp * Pace::kSwimDepth});
    character.waterSplash->SetActive(false);
    AddSwimRipples(*character.waterSplash);
}

StatesManager& BuildCharacter(Object& root, Role role, int variant, const ResourcesPtr& resources) {
    const bool isFriend = role == Role::Player || role == Role::Partner;
    root.SetLayer(isFriend ? Layer::kFriends : Layer::kPeople);
    // The partner shares the player's layer and fraction but not his tag, so a search for
    // Tag::kPlayer does not find him.
    root.tag = role == Role::Player ? Tag::kPlayer : Tag::kHuman;

    StatesManager& character = root.Add<StatesManager>();
    character.fraction = isFriend ? Fraction::Friend : Fraction::Enemy;
    // Must be set before BuildRagdoll, which picks the layer of the parts by it and switches the
    // pelvis off for AI people only.
    character.isAI = role != Role::Player;
    character.r_manager = resources;
    character.stats = kStats;
    character.waterLevelDelta = -kWadingDepth;
    character.waterLevelDeltaPos = Pace::kSwimDepth;
    // Swept, or a fall from a helicopter would take him through the road between two steps.
    character.rigid = root.Add<Body>({.mass = kMass, .swept = true, .freeze = Freeze::Rotation});
    character.controllerCollider = root.Add<CapsuleCollider>(kCapsule);
    // He is driven by velocity, and friction would make him drag on the walls he is pushed
    // against.
    character.controllerCollider->SetFriction(0.0f);

    // The order from here on matters. BuildPersonModel makes the bones and the Animator,
    // BuildRagdoll finds its bones through `anim`, and GiveEffects adds to `activeModel`.
    character.activeModel = root.AddChild("Model");
    character.anim = BuildPersonModel(*character.activeModel, role, variant);
    character.activeModel->Add<MeleeFight>().area.z = kStrikeDepth;
    BuildRagdoll(character);
    GiveVoice(character, LookOf(role, variant).figure.physique.female);
    GiveEffects(character);
    return character;
}

// Turns the row into the settings of AIManager. The NavAgent starts disabled, and whatever sets
// the person going has to enable it. Only the partner is given road as well as walkway; the others
// keep the agent's own areas.
void GiveMind(StatesManager& character, const Calling& calling) {
    Object& root = character.Self();
    NavAgent& agent = root.Add<NavAgent>();
    agent.SetEnabled(false);
    if (calling.role == Role::Partner) agent.areas = kWalkArea | kRoadArea;

    AIManager& mind = root.Add<AIManager>();
    mind.aiAgressive = calling.temper;
    // Citizens only: dancers are just as passive but do not get this flag.
    mind.randomAI = calling.role == Role::Citizen;
    mind.policeAI = calling.police != 0;
    mind.policeReaction = calling.role != Role::Gangster;
    mind.hashWeapon = calling.weapon;
    mind.shootDistanceNormal = calling.shootDistance;
    // For anyone but an officer, `hashPolice` keeps AIManager's default instead of being set to 0.
    if (mind.policeAI) mind.hashPolice = calling.police;
    character.aiManager = mind;
}

void BuildPerson(Object& root, const Calling& calling, int variant, const ResourcesPtr& resources) {
    root.name = calling.name;
    StatesManager& character = BuildCharacter(root, calling.role, variant, resources);
    character.maxHealth = calling.health;
    // The other roles have their weapon only in the mind's `hashWeapon`; the partner has it in
    // both places.
    if (calling.role == Role::Partner) character.startWeaponID = calling.weapon;
    GiveMind(character, calling);
    root.Add<ChangeParent>();
    if (calling.role == Role::Gangster) root.Add<MissionEnemy>();

    Renderer& skin = character.activeModel->Need<SkinnedMeshRenderer>();
    // Holding the renderer by reference works because it sits on the same model object as the
    // Animator that stores this function.
    character.anim->isSeen = [&skin] { return skin.IsSeen(); };
    DestroyGameObject& despawner = root.Add<DestroyGameObject>();
    despawner.human = true;
    despawner.myBody = skin;
    // Walkers appear up to 39 metres away, so 55 leaves 16 metres before someone who has just
    // appeared counts as far enough to clear.
    despawner.clearDistance = kClearDistance;
    despawner.SetEnabled(false);
}

}  // namespace

// Does not go through a Calling, so health and starting weapon stay at StatesManager's defaults
// unless the scene sets them.
StatesManager& BuildPlayer(Object& root, const ResourcesPtr& resources, int outfit) {
    const Wiring wiring;
    root.Add<GroundStay>();
    return BuildCharacter(root, Role::Player, outfit, resources);
}

// A wrong role throws here, when the template is made, and not later when someone is spawned. The
// template copies the pointer into the constant table, the variant and the shared pointer, so it
// keeps `resources` alive for as long as it exists.
Template PersonTemplate(Role role, int variant, ResourcesPtr resources) {
    const Calling* calling = std::ranges::find(kCallings, role, &Calling::role);
    if (calling == std::end(kCallings)) throw std::invalid_argument("the player is not an AI person");
    return [=](Object& root) { BuildPerson(root, *calling, variant, resources); };
}

// The index in the result is the variant. Role::Player has looks but no calling, so asking for him
// throws on the first round.
std::vector<Template> PersonTemplates(Role role, const ResourcesPtr& resources) {
    std::vector<Template> templates;
    for (int variant = 0; variant < std::ssize(LooksOf(role)); ++variant)
        templates.push_back(PersonTemplate(role, variant, resources));
    return templates;
}

}  // namespace Corvid::Content
