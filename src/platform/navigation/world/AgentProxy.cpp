/*
 * Keeps an agent's corridor, the run of polygons from its place to its goal, in step with its
 * object and destination. SetGoal moves the point onto the mesh, searches a short first leg and,
 * if that falls short, asks the planner for a path, which Adopt later joins to the agent's present
 * place. Follow moves the corridor's start with the object, and Steer reads the next corners to
 * set `heading`. A first polygon of 0 means no place on the mesh.
 */
#include "platform/navigation/world/AgentProxy.h"

#include <array>

#include "platform/navigation/world/NavWorld.h"

namespace Platform {
namespace {

constexpr int kFirstLegBudget = 64;  ///< Polygons searched at once when a destination is set.

// All in metres.
constexpr float kLeash = 1.0f;  ///< An object that moves further in one step was put there, and is not pulled back.
constexpr float kOnMesh = 0.05f;
constexpr float kSameGoal = 3.0f;
constexpr float kCornerRoom = 0.3f;
constexpr float kShortcutRange = 12.0f;

Vec3 ToVec3(const float* v) {
    return {v[0], v[1], v[2]};
}

float LevelDistance(Vec3 a, Vec3 b) {
    return (a - b).Flat().Length();
}

}  // namespace

AgentProxy::AgentProxy(NavAgent& agent) : owner(agent) {
    corridor_.init(kLongestPath + 1);
    corridor_.reset(0, &kZero.x);
}

void AgentProxy::Forget() {
    NavWorld::Get().planner.Cancel(*this);
    corridor_.reset(0, &kZero.x);
    goal.reset();
    onMesh_ = false;
    heading = kZero;
    swerve = 0.0f;
}

NavPlace AgentProxy::Place() const {
    return {corridor_.getFirstPoly(), ToVec3(corridor_.getPos())};
}

bool AgentProxy::SetGoal(NavMesh& mesh, Vec3 point) {
    const auto place = mesh.Nearest(point, kReach, owner.areas);
    if (!place) return false;
    // A new or displaced object is looked up now, so that the search starts where it stands. If no
    // ground is in reach, Locate forgets everything and leaves polygon 0.
    if (!onMesh_ || LevelDistance(owner.Self().Position(), Place().point) > kLeash) Locate(mesh);
    if (Place().polygon == 0) return false;

    if (!MoveGoal(mesh, *place)) {
        goal = place;
        SetOut(mesh);
    }
    Steer(mesh);
    return true;
}

/// Whether the way that it has, or is waiting for, will do for a goal that has only moved a little.
bool AgentProxy::MoveGoal(NavMesh& mesh, const NavPlace& place) {
    if (!goal || Distance(goal->point, place.point) > kSameGoal) return false;
    // The way does not reach the old goal yet, so that goal is kept. The distance counts from it,
    // not from the last call: a point 2 m off changes nothing, and the next, 4 m off, starts a new
    // search.
    if (corridor_.getLastPoly() != goal->polygon) return true;

    const dtQueryFilter filter = FilterFor(owner.areas);
    corridor_.moveTargetPosition(&place.point.x, &mesh.query, &filter);
    goal = {corridor_.getLastPoly(), ToVec3(corridor_.getTarget())};
    // The target slides over the mesh and can stop at an edge. Unless it arrives, SetGoal searches
    // anew.
    return LevelDistance(goal->point, place.point) < kOnMesh;
}

void AgentProxy::SetOut(NavMesh& mesh) {
    PathPlanner& planner = NavWorld::Get().planner;
    planner.Cancel(*this);
    SetPath(mesh, mesh.Search(Place(), *goal, owner.areas, kFirstLegBudget));
    if (corridor_.getLastPoly() != goal->polygon) planner.Request(*this);
}

void AgentProxy::Adopt(NavMesh& mesh, const PolygonPath& path) {
    if (path.empty()) return;
    // Walk back towards the path's start until the path is met.
    PolygonPath joined = mesh.Search(Place(), {path.front(), Place().point}, owner.areas, kFirstLegBudget);
    // Cuts out the way back to the path's start. If `joined` is 7, 5, 3, 1 and the path 1, 3, 5,
    // 9, they meet at 5 and the result is 7, 5, 9.
    const auto meeting = std::ranges::find_first_of(joined, path);
    if (meeting == joined.end()) return SetOut(mesh);
    const auto rest = std::ranges::find(path, *meeting);
    joined.erase(meeting, joined.end());
    joined.insert(joined.end(), rest, path.end());
    joined.resize(std::min<std::size_t>(joined.size(), kLongestPath));
    SetPath(mesh, joined);
    Steer(mesh);
}

/// A path that falls short of the goal ends at the nearest point of its last polygon.
void AgentProxy::SetPath(NavMesh& mesh, const PolygonPath& path) {
    if (path.empty()) return;
    Vec3 end = goal->point;
    mesh.query.closestPointOnPoly(path.back(), &goal->point.x, &end.x, nullptr);
    // This leaves the corridor's position alone, so `path` must begin at the polygon of Place().
    corridor_.setCorridor(&end.x, path.data(), static_cast<int>(path.size()));
}

void AgentProxy::Follow(NavMesh& mesh) {
    Object& object = owner.Self();
    const Vec3 position = object.Position();
    const Vec3 before = Place().point;
    if (!onMesh_ || LevelDistance(position, before) > kLeash || std::abs(position.y - before.y) > kReach.y) {
        return Locate(mesh);
    }
    if (position.Flat() == before.Flat()) return;

    const dtQueryFilter filter = FilterFor(owner.areas);
    corridor_.movePosition(&position.x, &mesh.query, &filter);
    const Vec3 kept = Place().point.WithY(position.y);
    // The corridor stops at the mesh's edge, so a step over it is undone here, at the object's own
    // height. The tolerant comparison ignores rounding.
    if (kept != position) object.SetPosition(kept);
}

void AgentProxy::Locate(NavMesh& mesh) {
    const Vec3 position = owner.Self().Position();
    const auto place = mesh.Nearest(position, kReach, owner.areas);
    if (!place) return Forget();

    onMesh_ = LevelDistance(place->point, position) < kOnMesh;
    // Still in the same polygon, so the way is kept. Otherwise the reset below drops it, and a
    // goal needs a new search.
    if (place->polygon == corridor_.getFirstPoly()) {
        const dtQueryFilter filter = FilterFor(owner.areas);
        corridor_.movePosition(&place->point.x, &mesh.query, &filter);
        return;
    }
    corridor_.reset(place->polygon, &place->point.x);
    if (goal) SetOut(mesh);
}

void AgentProxy::Steer(NavMesh& mesh) {
    heading = kZero;
    clearAhead = kInfinity;
    if (!goal) return;
    const Vec3 here = Place().point;
    // The corridor starts at the nearest ground while the object stands off it, so walk straight
    // there first.
    if (!onMesh_ && LevelDistance(here, owner.Self().Position()) > kOnMesh) {
        heading = (here - owner.Self().Position()).Flat().Normalized();
        return;
    }

    constexpr int kCorners = 3;
    std::array<Vec3, kCorners> corners;
    std::array<unsigned char, kCorners> flags;
    std::array<dtPolyRef, kCorners> polygons;
    const dtQueryFilter filter = FilterFor(owner.areas);
    const int count =
        corridor_.findCorners(&corners[0].x, flags.data(), polygons.data(), kCorners, &mesh.query, &filter);
    if (count == 0) return;

    Vec3 aim = (corners[0] - here).Flat();
    if (flags[0] & DT_STRAIGHTPATH_END) {
        clearAhead = aim.Length();
        if (clearAhead <= owner.stoppingDistance) return;
    } else if (count > 1) {
        // A body turns late, so it aims a little wide of the corner.
        aim += (aim.Normalized() - (corners[1] - corners[0]).Flat().Normalized()).Normalized() * kCornerRoom;
        corridor_.optimizePathVisibility(&corners[1].x, kShortcutRange, &mesh.query, &filter);
    }
    heading = aim.Normalized();
}

}  // namespace Platform
