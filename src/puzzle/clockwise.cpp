#include "puzzle/clockwise.h"

#include <math.h>

#include "puzzle/puzzle.h"
#include "rules/limits.h"

namespace {

struct Place {
    float angle;    // 0 straight up, growing clockwise, below 6.28318
    float distance; // squared, from the middle
    int slot;
};

// A NaN goes last, so the order stays total whatever the coordinates.
bool Less(float a, float b)
{
    if (a != a)
        return false;
    return b != b || a < b;
}

bool Before(const Place& a, const Place& b)
{
    if (Less(a.angle, b.angle))
        return true;
    if (Less(b.angle, a.angle))
        return false;
    if (Less(a.distance, b.distance))
        return true;
    if (Less(b.distance, a.distance))
        return false;
    return a.slot < b.slot;
}

} // namespace

Node* ClockwiseStep(TTypedList<Node>* nodes, Node* from, int steps)
{
    int n = nodes->Count() < mostPoints ? nodes->Count() : mostPoints;
    if (n == 0)
        return from;
    float minX = nodes->Get(0)->x, maxX = minX;
    float minY = nodes->Get(0)->y, maxY = minY;
    for (int i = 1; i < n; i++) {
        Node* p = nodes->Get(i);
        minX = p->x < minX ? p->x : minX;
        maxX = p->x > maxX ? p->x : maxX;
        minY = p->y < minY ? p->y : minY;
        maxY = p->y > maxY ? p->y : maxY;
    }
    float cx = (minX + maxX) * 0.5f;
    float cy = (minY + maxY) * 0.5f;

    // Insertion sort: at most mostPoints nodes, once per press, nothing allocated.
    Place order[mostPoints];
    for (int i = 0; i < n; i++) {
        Node* p = nodes->Get(i);
        float dx = p->x - cx;
        // Not -(y - cy): a point on the middle gets +0, so angle 0, not pi.
        float up = cy - p->y;
        Place place;
        place.angle = atan2f(dx, up);
        if (place.angle < 0)
            place.angle += 6.2831853f;
        place.distance = dx * dx + up * up;
        place.slot = i;
        int j = i;
        while (j > 0 && Before(place, order[j - 1])) {
            order[j] = order[j - 1];
            j--;
        }
        order[j] = place;
    }

    for (int k = 0; k < n; k++) {
        if (nodes->Get(order[k].slot) != from)
            continue;
        int at = (k + steps % n + n) % n;
        return nodes->Get(order[at].slot);
    }
    return from;
}
