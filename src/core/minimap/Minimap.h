#pragma once

#include "core/Prelude.h"
#include "platform/render/Texture.h"

namespace Corvid {

enum class MinimapIconKind {
    Enemy,
    Mission,
    Save,
    Destination,
    Garage,
    CashMachine,
    Tank,
    Partner,
    PoliceStation,
    Taxi,  ///< A free taxi, in which the job board offers fares.
};

/// The layer of icons that a map camera films from above. They lie below the city, as children of this object.
class Minimap : public Component {
public:
    /// Empty only where the scene has no minimap.
    static Ref<Minimap> Inst();

    static inline bool isGyre = false;  ///< The car's chase camera is in use.

    Ref<Object> playerIndicatorTransform;
    Ref<Object> player;
    Ref<Object> map;      ///< The HUD's picture of the map, which turns with the camera.
    Ref<Object> cam;      ///< The player's camera.
    Ref<Object> gyreCam;  ///< The chase camera.
    Ref<Object> mapCam;
    Template radiusIcon;  ///< The ring round an officer.
    Template enemyIcon, missionIcon, saveIcon, repeatMisIcon, carIcon, atmIcon, tankIcon, mercIcon, polStIcon, taxiIcon;
    Template repMisPref;              ///< A start point's icon; its first child has the SpriteRenderer for the type.
    std::vector<Sprite> repMisSprts;  ///< By mission type, from CarPoints.
    Refs<Object> landmarks;  ///< Icons that stay where they are put: they turn and scale, but never cling to the edge.
    float mapIconScale = 7.0f;
    float miniMapScale = 7.0f;
    float iconDis = 46.0f;  ///< Metres from the player to the edge that far icons cling to.
    float rotateOnBigMap = 0.0f;

    /// An object that already has an icon keeps it.
    void AddObject(Object& pol, MinimapIconKind id);
    void AddMisObject(Object& pol, int id);
    void RemoveObject(const Object* pol);

    /// The police rings stay.
    void RemoveAll();
    void AddPolice(Object& pol);
    void RemovePolice(const Object* pol);

    /// Lays the icons out for one picture of the big map, and back again.
    void ForBigMap(bool high);

    /// Null when `pol` has none.
    Object* IconOf(const Object& pol) const;

private:
    struct Mark {
        Ref<Object> object;
        Ref<Object> icon;
    };

    void OnCreate() override;
    void OnFrame() override;
    Object& AddIcon(Object& pol, const Template& icon);
    static void Remove(std::vector<Mark>& marks, const Object* object);

    static inline Ref<Minimap> _inst;
    std::vector<Mark> objs;
    std::vector<Mark> police;
};

/// Takes `object` off the minimap, also while the scene is going away.
void Unmark(const Object& object);

}  // namespace Corvid
