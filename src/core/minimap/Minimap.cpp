/*
 * Keeps an icon below the world for each marked object and moves the icons, the police rings and
 * the map camera with the player in OnFrame. Marks enter through the Add methods and leave through
 * the static Remove, which also destroys the icon. OnFrame and ForBigMap first drop marks whose
 * object is gone, so that the loops after that can use every object. ForBigMap changes scales that
 * OnFrame never touches, so the big map must be ended by a call with false.
 */
#include "core/minimap/Minimap.h"

#include "platform/render/SpriteRenderer.h"
#include "platform/scene/Find.h"

namespace Corvid {
namespace {

// World heights. The map camera looks down on them, so the higher covers the lower.
constexpr float kCameraHeight = 40.0f;
constexpr float kPlayerHeight = -20.0f;
constexpr float kIconHeight = -90.0f;

// The pitch of 90 degrees lays a flat icon face up for the camera above, and yaw turns it about
// the vertical.
Quat FacingUp(float yaw) {
    return Quat::Euler(90.0f, yaw, 0.0f);
}
Vec3 IconScale(float size) {
    return {size, size, 1.0f};
}

}  // namespace

Ref<Minimap> Minimap::Inst() {
    // Searches when no instance has registered itself yet or the last one is gone, so callers need
    // not wait for OnCreate.
    if (!_inst) _inst = FindByType<Minimap>();
    return _inst;
}

void Minimap::OnCreate() {
    _inst = this;
    ForBigMap(false);
}

Object* Minimap::IconOf(const Object& pol) const {
    const auto mark = std::ranges::find_if(objs, [&](const Mark& m) { return m.object == &pol; });
    return mark == objs.end() ? nullptr : mark->icon.Get();
}

Object& Minimap::AddIcon(Object& pol, const Template& icon) {
    Object& made = InstantiateUnder(icon, Self());
    made.SetLocalScale(IconScale(miniMapScale));
    objs.push_back({pol, made});
    return made;
}

void Minimap::AddObject(Object& pol, MinimapIconKind id) {
    // Indexed by the enum's value, so the order must match MinimapIconKind: Garage is 4 and gives
    // carIcon. A new kind needs its entry at the same place.
    const Template* const icons[] = {&enemyIcon, &missionIcon, &saveIcon, &repeatMisIcon, &carIcon,
                                     &atmIcon,   &tankIcon,    &mercIcon, &polStIcon,     &taxiIcon};
    if (!IconOf(pol)) AddIcon(pol, *icons[static_cast<int>(id)]);
}

void Minimap::AddMisObject(Object& pol, int id) {
    // The right side of an assignment is evaluated first, so an id outside repMisSprts throws
    // before any icon is made.
    if (!IconOf(pol)) AddIcon(pol, repMisPref).Child(0).Need<SpriteRenderer>().sprite = repMisSprts.at(id);
}

/// With null, those whose object has been destroyed.
void Minimap::Remove(std::vector<Mark>& marks, const Object* object) {
    std::erase_if(marks, [object](const Mark& mark) {
        if (mark.object != object) return false;
        if (mark.icon) mark.icon->Destroy();
        return true;
    });
}

void Minimap::RemoveObject(const Object* pol) {
    Remove(objs, pol);
}

// Each pass removes at least the last mark, so the loop ends. Going through Remove destroys the
// icons too, which clearing the vector would not.
void Minimap::RemoveAll() {
    while (!objs.empty()) Remove(objs, objs.back().object.Get());
}

void Minimap::AddPolice(Object& pol) {
    police.push_back({pol, InstantiateUnder(radiusIcon, Self())});
}

void Minimap::RemovePolice(const Object* pol) {
    Remove(police, pol);
}

void Minimap::OnFrame() {
    Remove(objs, nullptr);
    Remove(police, nullptr);

    // The map picture and the icons turn by the same yaw, that of the camera in use, so the icons
    // stay upright.
    const float yaw = (isGyre ? gyreCam : cam)->DrawnPose().rotation.ToEuler().y;
    const Pose centre = player->DrawnPose();
    const Vec3 indicator = centre.position.WithY(kPlayerHeight);
    map->SetLocalRotation(Quat::Euler(0.0f, 0.0f, yaw));
    mapCam->SetPosition(centre.position.WithY(kCameraHeight));
    playerIndicatorTransform->Place(indicator, FacingUp(centre.rotation.ToEuler().y));

    for (const auto& icon : landmarks) icon->SetRotation(FacingUp(yaw));
    for (const auto& [officer, ring] : police) ring->SetPosition(officer->Position().WithY(kIconHeight));
    for (const auto& [object, icon] : objs) {
        const Vec3 offset = object->Position() - centre.position;
        const bool near = offset.LengthSquared() < Square(iconDis);
        // With iconDis at 46, an object 200 metres east on the player's level gets its icon 46
        // metres east of him. That icon takes the indicator's height, above the near ones.
        icon->Place(near ? object->Position().WithY(kIconHeight) : indicator + offset.Normalized().Flat() * iconDis,
                    FacingUp(yaw));
    }
}

void Minimap::ForBigMap(bool high) {
    Remove(objs, nullptr);
    const Vec3 scale = IconScale(high ? mapIconScale : miniMapScale);
    playerIndicatorTransform->SetLocalScale(scale);
    for (const auto& icon : landmarks) icon->SetLocalPose({icon->LocalPosition(), FacingUp(rotateOnBigMap), scale});
    for (const auto& [object, icon] : objs) {
        icon->SetLocalScale(scale);
        // Brings icons back from the edge to their true places. With false this is left to the
        // next OnFrame.
        if (high) icon->Place(object->Position().WithY(kIconHeight), FacingUp(rotateOnBigMap));
    }
}

void Unmark(const Object& object) {
    if (const Ref<Minimap> minimap = Minimap::Inst()) minimap->RemoveObject(&object);
}

}  // namespace Corvid
