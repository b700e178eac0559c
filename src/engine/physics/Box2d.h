#pragma once

// Conversions to and from Box2D, for this folder's source files only.

#include "engine/physics/Shape.h"

#include <box2d/box2d.h>

inline b2Vec2 ToBox2d(Vec2 v) {
    return {v.x, v.y};
}

inline Vec2 FromBox2d(b2Vec2 v) {
    return {v.x, v.y};
}

inline const b2Transform IDENTITY_TRANSFORM(b2Vec2(0, 0), b2Rot(0));

// Fills a Box2D shape of the matching kind.
inline void CopyShape(const Shape& from, b2Shape& to) {
    if (to.GetType() == b2Shape::e_circle) {
        static_cast<b2CircleShape&>(to).m_p = ToBox2d(from.Center);
        to.m_radius = from.Radius;
    } else {
        static_cast<b2PolygonShape&>(to).SetAsBox(from.Size.x / 2, from.Size.y / 2, ToBox2d(from.Center),
                                                  from.Rotation * DEG_TO_RAD);
    }
}

// A Shape in the form that Box2D takes.
class NativeShape {
public:
    explicit NativeShape(const Shape& shape) : _isCircle(shape.IsCircle()) { CopyShape(shape, Get()); }

    b2Shape& Get() { return _isCircle ? static_cast<b2Shape&>(_circle) : _box; }

private:
    bool _isCircle;
    b2CircleShape _circle;
    b2PolygonShape _box;
};
