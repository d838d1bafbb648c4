/*
 * Names the app and hands control to the platform, whose callback registers the scenes before it
 * loads the first by index.
 */
#include "content/scenes/Scenes.h"
#include "platform/app/App.h"
#include "platform/scene/Scenes.h"

int main(int argc, char** argv) {
    const Platform::Identity identity{.title = "Corvid City", .folder = "corvid-city", .version = CORVID_VERSION};
    return Platform::RunApp(identity, argc, argv, [] {
        Corvid::Content::RegisterScenes();
        Platform::Scenes::Load(0);
    });
}
