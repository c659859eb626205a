#pragma once

// The game's sizes and distances, written once: the generator, play, par,
// the crossing and clockwise tests, the saved game, the records and the
// flavours' options all keep to these.

// The most points a deal has: the generator's scrambling table, and with it
// every table kept by slot, holds this many.
static const int mostPoints = 128;
// The fewest points the generator deals (two points and their edge), and so
// the fewest a saved game or the records may hold.
static const int fewestPoints = 2;
// The fewest points a player may ask to start with (--points, ?points=).
static const int fewestChosenPoints = 4;
// The daily puzzle's points, unless the player chose another size.
static const int dailyPoints = 24;

// The circle about the origin that a deal scrambles its points onto, and
// that Solve and par put them back on: its radius in world units.
static const float dealRadius = 0.3f;
// How close to the view's edge a point may be moved or dragged, in world
// units.
static const float edgeMargin = 0.08f;
