/*
 * Wraps person templates so that each builds its person as before and is then adjusted by a
 * function told its index. The gang's gunmen are made this way: the plain gangster is built first,
 * then given a weapon, shooting range, health and pointer according to his look.
 */
#include "content/missions/levels/Gunmen.h"

#include "content/missions/Markers.h"
#include "core/character/StatesManager.h"
#include "core/weapons/Weapon.h"
#include "missions/shooting/GangActors.h"
#include "population/people/AIManager.h"

namespace Corvid::Content {
namespace {

/// By look: the brawny one, the lanky one and the stout one.
constexpr struct {
    int weapon;
    int health;
    float range;  ///< Metres from which he shoots.
} kBandits[] = {{WeaponId::kPistol, 65, 14.0f}, {WeaponId::kUzi, 50, 9.0f}, {WeaponId::kPistol, 80, 12.0f}};

}  // namespace

std::vector<Template> Fitted(std::vector<Template> people, const std::function<void(Object& root, int look)>& fit) {
    for (int look = 0; look < std::ssize(people); ++look) {
        // The closure takes its copy of the old template before the assignment replaces it, so the
        // new one calls the plain one and not itself.
        people[look] = [plain = people[look], fit, look](Object& root) {
            plain(root);
            fit(root, look);
        };
    }
    return people;
}

std::vector<Template> Bandits(const Backstage& backstage) {
    // The index picks a row of kBandits, so the catalogue may give three gangster templates at
    // most.
    return Fitted(PersonTemplates(Role::Gangster, backstage.scene.aiCatalogue), [](Object& root, int look) {
        auto& mind = root.Need<AIManager>();
        mind.hashWeapon = kBandits[look].weapon;
        mind.shootDistanceNormal = kBandits[look].range;
        root.Need<StatesManager>().maxHealth = kBandits[look].health;
        root.Add<Bandit>().arrow = AddPointer(root, 2.05f, 0.5f, Palette::kDanger);
    });
}

}  // namespace Corvid::Content
