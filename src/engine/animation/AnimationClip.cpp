/*
 * Turns clip markup into tracks of keyed curves and poses a tree of nodes from them. The
 * constructor reads each key into the curves of the attributes it sets, so a curve without keys
 * leaves its property alone. Apply finds each track's node, then samples the curves at the given
 * time and writes the values to the node or its components. It keeps no playing time of its own:
 * that comes from the caller.
 */
#include "engine/animation/AnimationClip.h"

#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Markup.h"
#include "engine/widgets/CanvasGroup.h"
#include "engine/widgets/Image.h"

namespace {

// Runs the action on whichever of the two kinds of picture the node has.
template <class OnCanvas, class Action>
void WithPicture(Node& node, const Action& action) {
    if (auto* sprite = node.Get<SpriteRenderer>())
        action(*sprite);
    else if (auto* graphic = node.Get<OnCanvas>())
        action(*graphic);
}

// A group's own alpha is set where there is one; otherwise only the alpha of the picture's colour
// changes and its tint stays.
void SetAlpha(Node& node, float alpha) {
    if (auto* group = node.Get<CanvasGroup>())
        group->Alpha = alpha;
    else
        WithPicture<Graphic>(node, [alpha](auto& picture) { picture.SetColor(picture.GetColor().WithAlpha(alpha)); });
}

void SetPosition(Node& node, Vec2 position) {
    if (auto* rect = node.Get<RectTransform>())
        rect->SetOffset(position);
    else
        node.LocalPosition = position;
}

} // namespace

template <class T>
void AnimationClip::Curve<T>::Read(const Markup& key, const char* attribute, float time, Ease ease) {
    T value{};
    if (!key.Read(attribute, value))
        return;
    // Equal times are allowed and make a jump: At takes the later of the two keys from that moment
    // on.
    if (!Keys.empty() && time < Keys.back().Time)
        key.Fail("keys must be in the order of their times");
    Keys.push_back({time, value, ease});
}

// Needs at least one key, which Track::Apply checks first. Before the first key its value holds,
// and after the last key that one's.
template <class T>
T AnimationClip::Curve<T>::At(float time) const {
    const auto next = std::find_if(Keys.begin(), Keys.end(), [time](const Key& key) { return key.Time > time; });
    if (next == Keys.begin())
        return next->Value;
    const Key& last = *(next - 1);
    // Flags and sprite keys cannot be blended, so they hold until the next key. Others blend:
    // between 0 at 0 s and 40 at 0.4 s, a time of 0.1 gives the easing 0.25. The divisor is above
    // zero, since next lies after the time and last does not.
    if constexpr (!std::is_same_v<T, bool> && !std::is_same_v<T, std::string>)
        if (next != Keys.end())
            return Lerp(last.Value, next->Value, Eased(next->Easing, (time - last.Time) / (next->Time - last.Time)));
    return last.Value;
}

void AnimationClip::Track::Read(const Markup& key, float time) {
    const Ease ease = key.Get("ease", Ease::InOutSine);
    Position.Read(key, "position", time, ease);
    Scale.Read(key, "scale", time, ease);
    Rotation.Read(key, "rotation", time, ease);
    Alpha.Read(key, "alpha", time, ease);
    Fill.Read(key, "fill", time, ease);
    Tint.Read(key, "color", time, ease);
    Active.Read(key, "active", time, ease);
    SpriteKey.Read(key, "sprite", time, ease);
}

void AnimationClip::Track::Apply(Node& node, float time) const {
    if (Position)
        SetPosition(node, Position.At(time));
    if (Scale)
        node.LocalScale = Scale.At(time);
    if (Rotation)
        node.LocalRotation = Rotation.At(time);
    if (Tint)
        WithPicture<Graphic>(node, [&](auto& picture) { picture.SetColor(Tint.At(time)); });
    // Comes after the tint, which writes a whole colour and would otherwise overwrite this alpha.
    if (Alpha)
        SetAlpha(node, Alpha.At(time));
    if (auto* image = Fill ? node.Get<Image>() : nullptr)
        image->FillAmount = Fill.At(time);
    if (SpriteKey)
        WithPicture<Image>(node, [&](auto& picture) { picture.SetSprite(Sprite::Find(SpriteKey.At(time))); });
    if (Active)
        node.SetActive(Active.At(time));
}

AnimationClip::AnimationClip(const Markup& markup) {
    markup.Read("name", Name);
    markup.Read("loop", Loops);
    markup.Read("next", Next);
    for (const Markup* element : markup.Data("track")) {
        Track& track = _tracks.emplace_back();
        element->Read("node", track.NodeName);
        const float delay = element->Get("delay", 0.f);
        for (const Markup* key : element->Data("key")) {
            // The delay shifts the whole track: with a delay of 0.1, a key at 0.3 counts as 0.4,
            // for the clip's length too.
            const float time = delay + key->Require<float>("t");
            track.Read(*key, time);
            Length = std::max(Length, time);
        }
    }
    for (const Markup* element : markup.Data("event")) {
        Cues.push_back({element->Require<float>("t"), element->Require<std::string>("name")});
        Length = std::max(Length, Cues.back().Time);
    }
    // Read last, so that a length in the markup replaces the one gathered from keys and events,
    // even with a shorter one.
    markup.Read("length", Length);
    // Animator wraps its time by the remainder of this length, which has no value for zero.
    if (Loops && Length <= 0)
        markup.Fail("a clip that loops needs a length");
}

void AnimationClip::Apply(Node& root, float time) {
    for (Track& track : _tracks) {
        // The node is looked up by name at the first use and kept in the handle for later frames.
        if (!track.Target)
            track.Target = track.NodeName.empty() ? &root : &root.Require(track.NodeName);
        track.Apply(*track.Target, time);
    }
}
