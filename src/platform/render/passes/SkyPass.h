#pragma once

#include "platform/render/gl/Device.h"
#include "platform/render/gl/Program.h"

namespace Platform::Gl {

/// Fills what is still empty above the horizon with the atmosphere's colours.
class SkyPass {
public:
    explicit SkyPass(Device& device);

    void Draw();

private:
    Device& device_;
    Program program_{"sky.vert", "sky.frag"};
    MeshPtr dome_;
};

}  // namespace Platform::Gl
