/*
 * Does the geometry for two kinds of volume, axis-aligned boxes and capsules, a sphere being a
 * capsule whose ends meet. Overlap and contact tests that involve a capsule find the nearest
 * points to its axis segment first and bring in the radius afterwards. The helpers hold no state,
 * and the public methods choose among them by kind. Ray directions must have unit length, because
 * the sphere and capsule formulas leave out the division by it.
 */
#include "engine/physics/PhysicsShape.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {
// Also compared with squared lengths, where it makes a segment shorter than about 0.001 count as a
// point.
constexpr float kEpsilon = 1e-6f;
// Each step keeps two thirds of the range, so 48 steps narrow it to about 4e-9 of its length,
// finer than a float near 1 can tell.
constexpr int kSearchSteps = 48;

float Axis(const Vector3& v, int axis) { return axis == 0 ? v.x : axis == 1 ? v.y : v.z; }

Vector3 UnitAxis(int axis, float sign) {
    Vector3 v;
    (axis == 0 ? v.x : axis == 1 ? v.y : v.z) = sign;
    return v;
}

Vector3 ClampToBox(const Vector3& p, const Vector3& lo, const Vector3& hi) {
    return {std::clamp(p.x, lo.x, hi.x), std::clamp(p.y, lo.y, hi.y), std::clamp(p.z, lo.z, hi.z)};
}

Vector3 NearestOnSegment(const Vector3& a, const Vector3& b, const Vector3& p) {
    Vector3 ab = b - a;
    float length2 = ab.sqrMagnitude();
    if (length2 < kEpsilon) return a;
    // Clamping keeps the projection on the segment: for a = (0,0,0), b = (0,2,0), p = (1,3,0) the
    // ratio is 6 / 4 = 1.5, clamped to 1, so the answer is b.
    return a + ab * std::clamp(Vector3::Dot(p - a, ab) / length2, 0.0f, 1.0f);
}

// Nearest points of segments p1-q1 and p2-q2 (Ericson, Real-Time Collision Detection, 5.1.9).
void NearestBetweenSegments(const Vector3& p1, const Vector3& q1, const Vector3& p2, const Vector3& q2, Vector3& c1, Vector3& c2) {
    Vector3 d1 = q1 - p1, d2 = q2 - p2, r = p1 - p2;
    float a = d1.sqrMagnitude(), e = d2.sqrMagnitude(), f = Vector3::Dot(d2, r);
    float s = 0, t = 0;
    // When both segments are points, s and t stay 0 and the start points are the answer.
    if (a > kEpsilon || e > kEpsilon) {
        if (a <= kEpsilon) {
            t = std::clamp(f / e, 0.0f, 1.0f);
        } else {
            float c = Vector3::Dot(d1, r);
            if (e <= kEpsilon) {
                s = std::clamp(-c / a, 0.0f, 1.0f);
            } else {
                float b = Vector3::Dot(d1, d2), denominator = a * e - b * b;
                // Parallel segments have no single nearest pair, so s is set to 0 and t follows
                // from it.
                s = denominator > kEpsilon ? std::clamp((b * f - c * e) / denominator, 0.0f, 1.0f) : 0.0f;
                t = (b * s + f) / e;
                // Once t is pinned to an end, s has to be worked out again for that fixed end
                // point.
                if (t < 0) {
                    t = 0;
                    s = std::clamp(-c / a, 0.0f, 1.0f);
                } else if (t > 1) {
                    t = 1;
                    s = std::clamp((b - c) / a, 0.0f, 1.0f);
                }
            }
        }
    }
    c1 = p1 + d1 * s;
    c2 = p2 + d2 * t;
}

// The point of segment a-b nearest a box. The squared distance to a convex set is convex along
// a line, so a ternary search finds it.
Vector3 NearestOnSegmentToBox(const Vector3& a, const Vector3& b, const Vector3& lo, const Vector3& hi) {
    if ((b - a).sqrMagnitude() < kEpsilon) return a;
    auto distance2 = [&](float t) {
        Vector3 p = a + (b - a) * t;
        return (p - ClampToBox(p, lo, hi)).sqrMagnitude();
    };
    float low = 0, high = 1;
    for (int i = 0; i < kSearchSteps; ++i) {
        float m1 = low + (high - low) / 3, m2 = high - (high - low) / 3;
        if (distance2(m1) <= distance2(m2)) {
            high = m2;
        } else {
            low = m1;
        }
    }
    return a + (b - a) * ((low + high) / 2);
}

// Entry distance of a ray into a sphere, or a negative number for a miss.
float RaySphere(const Vector3& origin, const Vector3& direction, const Vector3& center, float radius) {
    // Takes the nearer root only. It is also negative when the sphere lies behind or the origin is
    // inside, so the caller's t >= 0 test covers those cases too.
    Vector3 oc = origin - center;
    float b = Vector3::Dot(oc, direction), c = oc.sqrMagnitude() - radius * radius, h = b * b - c;
    return h < 0 ? -1.0f : -b - std::sqrt(h);
}

bool RayBox(const Vector3& origin, const Vector3& direction, const Vector3& lo, const Vector3& hi, float& distance, Vector3& normal) {
    // Cuts the ray against the two faces of each axis in turn and keeps the latest entry and the
    // earliest exit; once entry passes exit, the ray misses. From (-3,0,0) along +x, a box from -1
    // to 1 gives t1 = 2 and t2 = 4, so the distance is 2 and the normal is -x.
    float enter = -INFINITY, leave = INFINITY;
    for (int axis = 0; axis < 3; ++axis) {
        float o = Axis(origin, axis), d = Axis(direction, axis), l = Axis(lo, axis), h = Axis(hi, axis);
        // A ray parallel to these faces never crosses them, so it must already lie between them;
        // this also avoids dividing by a tiny d.
        if (std::fabs(d) < kEpsilon) {
            if (o < l || o > h) return false;
            continue;
        }
        float t1 = (l - o) / d, t2 = (h - o) / d, sign = -1;
        if (t1 > t2) {
            std::swap(t1, t2);
            sign = 1;
        }
        if (t1 > enter) {
            enter = t1;
            normal = UnitAxis(axis, sign);
        }
        leave = std::min(leave, t2);
        if (enter > leave) return false;
    }
    if (enter < 0) return false;  // starts inside, or the box is behind
    distance = enter;
    return true;
}

bool RayCapsule(const Vector3& origin, const Vector3& direction, const PhysicsShape& capsule, float& distance, Vector3& normal) {
    const Vector3 &a = capsule.start, &b = capsule.end;
    const float r = capsule.radius;
    // Without this test a ray starting in the middle of the capsule would report the inner side of
    // an end sphere as a hit.
    if ((origin - NearestOnSegment(a, b, origin)).sqrMagnitude() < r * r) return false;
    float best = INFINITY;
    for (const Vector3& cap : {a, b})
        if (float t = RaySphere(origin, direction, cap, r); t >= 0) best = std::min(best, t);
    // The side, as an infinite cylinder whose hit must fall between the ends (Quilez).
    Vector3 ba = b - a, oa = origin - a;
    float baba = ba.sqrMagnitude(), bard = Vector3::Dot(ba, direction), baoa = Vector3::Dot(ba, oa);
    float k2 = baba - bard * bard;
    // A ray parallel to the axis can enter only through an end, and a capsule without length has
    // no side; k2 would then be too small to divide by.
    if (baba > kEpsilon && k2 > kEpsilon) {
        float k1 = baba * Vector3::Dot(oa, direction) - baoa * bard;
        float k0 = baba * oa.sqrMagnitude() - baoa * baoa - r * r * baba;
        if (float h = k1 * k1 - k2 * k0; h >= 0) {
            // y is the hit's position along the axis times the axis length, so 0 to baba is the
            // stretch between the ends.
            float t = (-k1 - std::sqrt(h)) / k2, y = baoa + t * bard;
            if (t >= 0 && y > 0 && y < baba) best = std::min(best, t);
        }
    }
    if (best == INFINITY) return false;
    Vector3 p = origin + direction * best;
    distance = best;
    normal = (p - NearestOnSegment(a, b, p)).normalized();
    return true;
}
}  // namespace

PhysicsShape PhysicsShape::Box(const Vector3& center, const Vector3& extents) {
    PhysicsShape shape;
    shape.kind = Kind::Box;
    shape.center = center;
    shape.extents = extents;
    return shape;
}

PhysicsShape PhysicsShape::Capsule(const Vector3& start, const Vector3& end, float radius) {
    PhysicsShape shape;
    shape.kind = Kind::Capsule;
    shape.center = (start + end) * 0.5f;
    shape.start = start;
    shape.end = end;
    // A negative radius would turn positive again when the tests square it.
    shape.radius = std::max(radius, 0.0f);
    return shape;
}

Bounds PhysicsShape::bounds() const {
    if (kind == Kind::Box) return {center, extents * 2.0f};
    Vector3 r = Vector3::one() * radius;
    return Bounds::FromMinMax(Vector3(std::min(start.x, end.x), std::min(start.y, end.y), std::min(start.z, end.z)) - r,
                              Vector3(std::max(start.x, end.x), std::max(start.y, end.y), std::max(start.z, end.z)) + r);
}

PhysicsShape PhysicsShape::Translated(const Vector3& delta) const {
    PhysicsShape moved = *this;
    moved.center += delta;
    moved.start += delta;
    moved.end += delta;
    return moved;
}

bool PhysicsShape::Overlaps(const PhysicsShape& other) const {
    if (kind == Kind::Box && other.kind == Kind::Box) return bounds().Intersects(other.bounds());
    // Swaps sides so that the capsule is `this`; the second call then goes past this line and
    // cannot recurse again.
    if (kind == Kind::Box) return other.Overlaps(*this);
    if (other.kind == Kind::Box) {
        Vector3 lo = other.center - other.extents, hi = other.center + other.extents;
        Vector3 p = NearestOnSegmentToBox(start, end, lo, hi);
        return (p - ClampToBox(p, lo, hi)).sqrMagnitude() <= radius * radius;
    }
    Vector3 c1, c2;
    NearestBetweenSegments(start, end, other.start, other.end, c1, c2);
    float reach = radius + other.radius;
    return (c1 - c2).sqrMagnitude() <= reach * reach;
}

bool PhysicsShape::Raycast(const Vector3& origin, const Vector3& direction, float maxDistance, float& distance, Vector3& normal) const {
    // Results go into locals first, because RayBox may write a normal before it finds a miss; the
    // caller's outputs change only on a hit.
    float t = 0;
    Vector3 n;
    bool hit = kind == Kind::Box ? RayBox(origin, direction, center - extents, center + extents, t, n)
                                 : RayCapsule(origin, direction, *this, t, n);
    if (!hit || t > maxDistance) return false;
    distance = t;
    normal = n;
    return true;
}

PhysicsShape::Contact PhysicsShape::ContactWith(const PhysicsShape& capsule) const {
    Contact contact;
    // The passed capsule's own radius is left out of the separation, so the caller must allow for
    // it. With this radius 1 and the axes 3 apart, the separation is 2.
    if (kind == Kind::Capsule) {
        Vector3 onAxis, onMine;
        NearestBetweenSegments(capsule.start, capsule.end, start, end, onAxis, onMine);
        Vector3 gap = onAxis - onMine;
        float length = gap.magnitude();
        // Axes that meet give no direction to push in, so up is used instead of dividing by zero.
        contact.normal = length > kEpsilon ? gap / length : Vector3::up();
        contact.point = onMine + contact.normal * radius;
        contact.separation = length - radius;
        return contact;
    }
    Vector3 lo = center - extents, hi = center + extents;
    Vector3 onAxis = NearestOnSegmentToBox(capsule.start, capsule.end, lo, hi);
    Vector3 onBox = ClampToBox(onAxis, lo, hi);
    Vector3 gap = onAxis - onBox;
    if (float length = gap.magnitude(); length > kEpsilon) {
        contact.normal = gap / length;
        contact.point = onBox;
        contact.separation = length;
        return contact;
    }
    // The axis runs through the box: leave by the nearest face.
    float depth = INFINITY;
    // Measures from the axis point to all six faces; on a tie the first one tried wins. For a
    // sphere centred at (1,2,2) in a box from 0 to 4, the low x face is nearest: normal (-1,0,0),
    // point (0,2,2), separation -1.
    for (int axis = 0; axis < 3; ++axis)
        for (float sign : {-1.0f, 1.0f}) {
            float toFace = sign > 0 ? Axis(hi, axis) - Axis(onAxis, axis) : Axis(onAxis, axis) - Axis(lo, axis);
            if (toFace < depth) {
                depth = toFace;
                contact.normal = UnitAxis(axis, sign);
            }
        }
    contact.point = onAxis + contact.normal * depth;
    contact.separation = -depth;
    return contact;
}

}  // namespace engine
