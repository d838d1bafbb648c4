#pragma once

#include "core/Prelude.h"
#include "missions/start/EventSystem.h"
#include "platform/render/Texture.h"

namespace Corvid {

/// The data asset of a conversation.
struct Dialoge {
    struct Page {
        std::string text;
        int idSprite = 0;  ///< Of `portraits`.
        std::string nameNPS;
        bool anim = false;      ///< Opens with the phone ringing.
        std::string touchText;  ///< Shown instead on a touch screen, if there is one.
    };

    std::vector<Page> pages;
    std::vector<Sprite> portraits;
    std::shared_ptr<const Events::EventSystem> endDial;
};

}  // namespace Corvid
