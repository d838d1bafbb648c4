#pragma once

#include "content/missions/Levels.h"

namespace Corvid::Content {

/// The same templates, each with what `fit` adds; it is told the template's index.
std::vector<Template> Fitted(std::vector<Template> people, const std::function<void(Object& root, int look)>& fit);

/// Gangsters whose deaths count for a gang mission, with a pistol or an Uzi.
std::vector<Template> Bandits(const Backstage& backstage);

}  // namespace Corvid::Content
