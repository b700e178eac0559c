/*
 * Sets the start alpha, then runs a linear tween to the end value and calls back when it
 * completes.
 */
#include "ui/lobby/tutorial/FadeEffect.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Markup.h"
#include "engine/tween/Tween.h"
#include "engine/widgets/Image.h"

REGISTER_COMPONENT(FadeEffect);

void FadeEffect::Configure(const Markup& markup) {
    markup.Read("fadeDuration", _fadeDuration);
}

void FadeEffect::Fade(float from, float to, std::function<void()> onComplete) {
    Image& image = GetNode().GetOrAdd<Image>();
    image.SetAlpha(from);
    // Stops an earlier fade, which would otherwise go on changing the same alpha.
    Tween::KillAll(image);
    Tween::Fade(image, to, _fadeDuration).SetEase(Ease::Linear).SetUnscaled().OnComplete(std::move(onComplete));
}
