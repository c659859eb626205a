#pragma once

// The world positions a saved game or a replay may hold. Play keeps the
// graph within about 1.2 of the origin: the view always holds the origin and
// a point stops 0.08 inside it. Ten is far beyond any game, and near enough
// that the view's floats stay exact to a pixel.
static const float fieldReach = 10.0f;

// A coordinate within fieldReach of the origin: false for NaN and the
// infinities, which fail both comparisons or one.
inline bool InField(float value)
{
    return value >= -fieldReach && value <= fieldReach;
}
