/*
 * Gives the physics tests a common fixture and a component that records contacts. The fixture's
 * helpers create objects with colliders in the running engine, and Steps moves that engine on by
 * whole physics steps. A test adds a ContactLog to an object, runs some steps, and reads the log's
 * fields directly.
 */
#pragma once

#include <string>
#include <vector>

#include "platform/physics/Body.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Collision.h"
#include "platform/physics/Physics.h"
#include "platform/render/MeshData.h"
#include "platform/time/Time.h"
#include "support/EngineTest.h"

namespace Platform {

/// Writes down the contact hooks that reach its object.
struct ContactLog : Component {
    // Triggers write "enter" and "exit", collisions "hit" and "part", each followed by the name of
    // the other collider's own object. Stays of both kinds are only counted, since they come in
    // every step.
    std::vector<std::string> events;
    int stays = 0;
    Vec3 relativeVelocity;
    Vec3 impulse;
    ContactPoint point;

    void OnTriggerEnter(Collider& other) override { events.push_back("enter " + other.Self().name); }
    void OnTriggerStay(Collider&) override { ++stays; }
    void OnTriggerExit(Collider& other) override { events.push_back("exit " + other.Self().name); }
    void OnCollisionStay(const Collision&) override { ++stays; }
    void OnCollisionExit(const Collision& collision) override {
        events.push_back("part " + collision.other.Self().name);
    }
    // The last hit overwrites the figures of the one before, while the events pile up. Reading the
    // front point relies on a collision having at least one.
    void OnCollisionEnter(const Collision& collision) override {
        events.push_back("hit " + collision.other.Self().name);
        relativeVelocity = collision.relativeVelocity;
        impulse = collision.impulse;
        point = collision.points.front();
    }
};

class PhysicsTest : public EngineTest {
protected:
    using Events = std::vector<std::string>;

    // A frame exactly as long as a step runs one step, so counts of stays can be compared with
    // counts of steps.
    void Steps(int count) {
        for (int i = 0; i < count; ++i) engine.Frame(Time::kStep);
    }

    static Object& Box(std::string name, const Pose& pose, Vec3 size = kOne, bool trigger = false) {
        Object& object = Object::Create(std::move(name), pose);
        object.Add<BoxCollider>({.size = size, .trigger = trigger});
        return object;
    }

    // The middle lies half the thickness below zero, so the upper face is at height 0 and a unit
    // crate rests on it at 0.5.
    static Object& Floor() { return Box("floor", At({0, -0.5f, 0}), {2000, 1, 2000}); }
    static Body& Crate(std::string name, Vec3 position, BodySetup setup = {}) {
        return Box(std::move(name), At(position)).Add<Body>(setup);
    }

    /// A strip of triangles 20 m wide along z, through points of (z, height).
    static Object& Strip(const std::vector<Vec2>& profile) {
        auto mesh = std::make_shared<MeshData>();
        for (const Vec2 point : profile) {
            // Each point adds a left and a right vertex, and each one after the first joins them
            // to the pair before with two triangles. For the second point next is 2, giving 0, 2,
            // 3 and 0, 3, 1. The first point must be skipped, as next - 2 would wrap round.
            const auto next = static_cast<std::uint32_t>(mesh->vertices.size());
            mesh->vertices.push_back({{-10, point.y, point.x}});
            mesh->vertices.push_back({{10, point.y, point.x}});
            if (next > 0)
                mesh->indices.insert(mesh->indices.end(), {next - 2, next, next + 1, next - 2, next + 1, next - 1});
        }
        Object& object = Object::Create("strip");
        object.Add<MeshCollider>({.mesh = mesh});
        return object;
    }
};

}  // namespace Platform
