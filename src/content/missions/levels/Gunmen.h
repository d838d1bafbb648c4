#pragma once

#include "content/missions/Levels.h"

namespace Corvid::Content {

/// One template for each of the gangsters' looks. `fit` adds what a mission needs of him, and is told the look.
std::vector<Template> Gangsters(const Backstage& backstage, std::function<void(Object& root, int look)> fit);

/// Gangsters whose deaths count for a gang mission, with a pistol or an Uzi.
std::vector<Template> Bandits(const Backstage& backstage);

}  // namespace Corvid::Content
