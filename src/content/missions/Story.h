#pragma once

#include <span>
#include <vector>

#include "content/city/Places.h"
#include "content/people/Cast.h"
#include "content/sound/Sound.h"
#include "missions/director/RepeatMissions.h"

namespace Corvid::Content {

enum class Voice { Pica, Wren, Dunnock, Gannet, You };

struct Speaker {
    const char* name;
    Role role;
    int look;
};

/// In the order of Voice.
std::span<const Speaker> Speakers();

struct Line {
    Voice voice;
    const char* text;  ///< Names keys in brackets, which a touch screen leaves out.
    bool phones = false;
};

/// One mission as the story tells it.
struct Chapter {
    RepeatMissions type;
    City::Caper caper;  ///< Picks its start point.
    const char* title;
    int reward;  ///< 0 where it is worked out from the score.
    Sound music;
    std::vector<Line> lines;
    const char* warning = nullptr;  ///< What the player should know before he accepts.
};

/// In the order in which they unlock.
std::span<const Chapter> Story();
const Chapter& ChapterOf(RepeatMissions type);

/// Its place in the story, from 0.
int StepOf(RepeatMissions type);

}  // namespace Corvid::Content
