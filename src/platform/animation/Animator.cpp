/*
 * Plays a controller's layers on an object and holds the parameter values that steer them. Each
 * pass advances the layers, clears the triggers, poses the body, writes the tracks and last sends
 * the clip events. Hooks and tracks may switch the animator off midway, so later steps check that
 * it is still live. Disabling resets the values and layers, so the next start is a fresh one.
 */
#include "platform/animation/Animator.h"

#include "platform/animation/Animation.h"
#include "platform/animation/playback/HumanoidRig.h"
#include "platform/animation/playback/LayerPlayer.h"
#include "platform/animation/playback/TrackTargets.h"
#include "platform/base/Log.h"
#include "platform/time/Time.h"

namespace Platform {
namespace {

void CallLive(Object& object, void (Component::*hook)()) {
    object.Notify([&](Component& component) {
        // Checked for each component in turn, since an earlier hook may have switched this one
        // off.
        if (component.IsLive()) (component.*hook)();
    });
}

}  // namespace

Animator::Animator(std::shared_ptr<const AnimatorController> controller) : controller_(std::move(controller)) {
    for (const AnimLayer& layer : controller_->layers) layers_.emplace_back(layer);
    Reset();
}

Animator::~Animator() = default;

void Animator::OnEnable() {
    if (controller_->movesBody) Rig();
    Animation::Get().animators_.Add(*this);
}

void Animator::OnDisable() {
    Animation::Get().animators_.Remove(*this);
    Reset();
}

void Animator::Reset() {
    values_.assign(controller_->parameters.size(), 0.0f);
    dampRates_ = values_;
    triggers_.clear();
    for (std::size_t i = 0; i < layers_.size(); ++i) layers_[i] = LayerPlayer(controller_->layers[i]);
    // Makes the next pass pose the body even when unseen, and lets states entered before it start
    // without a fade.
    everPosed_ = false;
}

const float* Animator::Find(AnimId parameter) const {
    const int index = controller_->FindParameter(parameter);
    if (index >= 0) return &values_[index];
    Log::Error("the animator of \"{}\" has no parameter \"{}\"", Self().name, parameter.name);
    return nullptr;
}

void Animator::SetFloat(AnimId parameter, float value) {
    const float* held = Find(parameter);
    // The pointer is to const, so its distance from the start of the values gives the index to
    // write. A value that is not finite is dropped, as it would stay in later damping.
    if (held && IsEnabled() && std::isfinite(value)) values_[held - values_.data()] = value;
}

void Animator::SetFloat(AnimId parameter, float value, float dampTime, float delta) {
    const float* held = Find(parameter);
    // No time passes in a paused frame, and smoothing over a delta of zero would divide by it.
    if (!held || delta <= 0.0f || !std::isfinite(value)) return;
    // A spring's smoothing time is about half of the time that it takes to settle.
    SetFloat(parameter, SmoothDamp(*held, value, dampRates_[held - values_.data()], dampTime * 0.5f, delta));
}

void Animator::SetInt(AnimId parameter, int value) {
    SetFloat(parameter, static_cast<float>(value));
}

void Animator::SetBool(AnimId parameter, bool value) {
    SetInt(parameter, value);
}

void Animator::SetTrigger(AnimId parameter) {
    // A trigger that is already set is not queued a second time.
    if (GetBool(parameter)) return;
    SetBool(parameter, true);
    const int index = controller_->FindParameter(parameter);
    if (index >= 0 && IsEnabled()) triggers_.push_back(index);
}

float Animator::GetFloat(AnimId parameter) const {
    const float* held = Find(parameter);
    return held ? *held : 0.0f;
}

bool Animator::GetBool(AnimId parameter) const {
    return GetFloat(parameter) != 0.0f;
}

void Animator::Play(AnimId state, float normalizedTime) {
    Enter(state, normalizedTime, 0.0f);
}

void Animator::CrossFade(AnimId state, float seconds) {
    Enter(state, 0.0f, seconds);
}

void Animator::Enter(AnimId state, float normalizedTime, float fade) {
    if (!IsEnabled()) return;
    for (LayerPlayer& layer : layers_) {
        // The first layer that has the state takes it. Before the first pose there is nothing to
        // fade from, so the fade is dropped.
        if (layer.Enter(state, normalizedTime, everPosed_ ? fade : 0.0f)) return;
    }
    Log::Error("the animator of \"{}\" has no state \"{}\"", Self().name, state.name);
}

float Animator::NormalizedTime(int layer) const {
    return layers_.at(layer).NormalizedTime();
}

bool Animator::IsInState(AnimId state) const {
    return std::ranges::any_of(layers_, [&](const LayerPlayer& layer) { return layer.State().name == state; });
}

HumanoidRig& Animator::Rig() const {
    // Built on first use, so bones can be asked for before the animator is enabled.
    if (!rig_) rig_ = std::make_unique<HumanoidRig>(Self());
    return *rig_;
}

Object& Animator::BoneObject(Bone bone) const {
    return Rig().BoneObject(bone);
}

void Animator::SetLookAt(Vec3 point, LookAtWeights weights) {
    Rig().SetLookAt(point, weights);
}

void Animator::SetHandGoal(Hand hand, const Object& goal, float weight) {
    Rig().SetHandGoal(hand, goal, weight);
}

void Animator::Update() {
    const float delta = realTime ? Time::RealDelta() : Time::Delta();
    // Gathered while the layers advance and sent at the very end, so that a receiver can change
    // the animator without disturbing the loop.
    std::vector<std::string_view> messages;
    for (LayerPlayer& layer : layers_) layer.Advance(delta, values_, messages);
    // Only after the last layer has advanced, so that one trigger can move several layers. One set
    // later, by a hook or a message, waits for the next pass.
    for (const int trigger : triggers_) values_[trigger] = 0.0f;
    triggers_.clear();

    if (controller_->movesBody) PoseBody();
    if (!controller_->targets.empty()) {
        if (!targets_) targets_ = std::make_unique<TrackTargets>(Self(), controller_->targets);
        for (std::size_t i = 0; i < layers_.size() && IsLive(); ++i) layers_[i].WriteTracks(*targets_);
    }
    // A hook or track that disabled the animator has also reset it, and this must not undo that.
    everPosed_ = IsLive();
    for (const std::string_view message : messages) Self().Send(message);
}

void Animator::PoseBody() {
    const bool shown = !everPosed_ || !isSeen || isSeen();
    // Finds the topmost layer that covers the whole body, since those below it would not show.
    // With three layers, of which the middle one covers, the first is skipped and the other two
    // are laid over. An unseen body skips the lot.
    std::size_t lowest = shown ? layers_.size() - 1 : layers_.size();
    while (shown && lowest > 0 && !layers_[lowest].CoversBody()) --lowest;
    for (std::size_t i = 0; i < lowest; ++i) layers_[i].SkipPose();

    HumanoidRig& rig = Rig();
    if (shown) {
        BodyPose pose = rig.Shown();
        for (std::size_t i = lowest; i < layers_.size(); ++i) layers_[i].LayOver(pose);
        rig.Write(pose);
    }
    // Must come before the hooks, which set the goals for this pass; goals left from earlier would
    // otherwise be reached again.
    rig.ClearGoals();
    CallLive(Self(), &Component::OnRootMotion);
    CallLive(Self(), &Component::OnAnimatorIK);
    // Runs after the hooks, which may have set goals or switched the animator off.
    if (shown && IsLive()) rig.ReachGoals();
}

}  // namespace Platform
