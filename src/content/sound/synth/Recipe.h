#pragma once

#include <functional>
#include <vector>

#include "content/sound/SoundCatalogue.h"
#include "content/sound/synth/Sources.h"

namespace Corvid::Content::Synth {

/// One channel, or left and right.
struct Recording {
    std::vector<Signal> channels;

    Recording(const Signal& mono) : channels{mono} {}
    Recording(const Signal& left, const Signal& right) : channels{left, right} {}
};

struct Recipe {
    Sound sound;
    float loudness;  ///< Decibels below full scale of its loudest tenth of a second, as far as its peaks allow.
    std::function<Recording(Take&)> make;
};

using Recipes = std::vector<Recipe>;

Recipes WeaponRecipes();
Recipes PeopleRecipes();
Recipes VehicleRecipes();
Recipes StreetRecipes();
Recipes InterfaceRecipes();
Recipes RadioRecipes();
Recipes MusicRecipes();

/// Makes one variant of a sound and brings it to its level. May be called from several threads at once.
Recording Produce(const SoundEntry& entry, int variant);

}  // namespace Corvid::Content::Synth
