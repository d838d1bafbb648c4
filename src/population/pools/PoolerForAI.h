#pragma once

#include <array>

#include "core/Prelude.h"

namespace Corvid {

enum class PoolObjs { humans, polices, swats, soldiers, vehicles, polVeh, swatVeh, soldVeh, arena, bandits };

/// Owns every person and traffic car that is not in use. Whatever it holds is inactive and its child.
class PoolerForAI : public Component {
public:
    static inline Ref<PoolerForAI> instance;

    std::vector<Template> citizens, vehicles, polices, swats, soldiers, polVeh, swatVeh, soldVeh, bandits;

    // The copies made of each template at the start.
    int amountH = 0, amountV = 0, amountPol = 0, amountSWAT = 0, amountSold = 0;
    int amountPolVeh = 0, amountSWATVeh = 0, amountSoldVeh = 0, amountBand = 0;

    Ref<Object> navmeshPoint;  ///< Where people are made.

    /// An empty pool grows by one copy. Only the arena's does not, and gives null.
    Object* TakeFromPool(PoolObjs obj, Vec3 position, Quat rotation = {});

    /// An object that is in its pool already stays there once.
    void ReturnInPool(PoolObjs obj, Object& go);

    /// Takes a copy that is being destroyed, by whoever, off its list.
    void Forget(const Object& go);

    void FillPoolArena(const std::vector<Template>& people, int count);

    /// Destroys the fighters that are left in it.
    void ClearPoolArena();

    int CountInPool(PoolObjs obj) const { return static_cast<int>(lists.at(static_cast<int>(obj)).size()); }

private:
    struct Stock {
        const std::vector<Template>& templates;
        int copies;
        bool people;
    };

    void OnCreate() override;
    Stock StockOf(PoolObjs obj) const;
    void Make(PoolObjs obj, const Template& source);

    std::array<Refs<Object>, static_cast<int>(PoolObjs::bandits) + 1> lists;
};

}  // namespace Corvid
