/*
 * Computes rotation, scale and draw offset afresh from the real-time clock on each OnFrame, so no
 * error builds up between frames. A property whose attributes are zero is not written at all.
 */
#include "engine/widgets/Motion.h"

#include "engine/core/Clock.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Markup.h"

REGISTER_COMPONENT(Motion);

void Motion::Configure(const Markup& markup) {
    markup.Read("spin", _spin);
    markup.Read("pulse", _pulse);
    markup.Read("bob", _bob);
    markup.Read("sway", _sway);
    markup.Read("blink", _blink);
    markup.Read("period", _period);
    markup.Read("phase", _phase);
    if (_period <= 0)
        markup.Fail("the period must be above zero");
}

float Motion::Swing() const {
    // With a period of 2 and a phase of 0.25, time 0 gives sin(PI / 2) = 1 and time 1 gives -1.
    return static_cast<float>(std::sin(2 * PI * (Clock::RealTime() / _period + _phase)));
}

void Motion::OnFrame() {
    Node& node = GetNode();
    if (_spin != 0 || _sway != 0)
        node.LocalRotation = static_cast<float>(std::fmod(Clock::RealTime() * _spin, 360)) + _sway * Swing();
    if (_pulse != 0)
        node.LocalScale = Vec2(1 + _pulse * Swing());
    if (_bob != 0)
        node.DrawOffset.y = _bob * Swing();
}
