#pragma once

// The maths that nearly every component uses.

#include "platform/math/Bounds.h"
#include "platform/math/Color.h"
#include "platform/math/Curve.h"
#include "platform/math/Pose.h"
#include "platform/math/Quat.h"
#include "platform/math/Scalar.h"
#include "platform/math/Vec2.h"
#include "platform/math/Vec3.h"
