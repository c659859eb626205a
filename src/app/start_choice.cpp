/*
 * Settles the size a start deals and whether a saved deal fits the start, testing its choices in a
 * fixed order.
 */
#include "app/start_choice.h"

#include "rules/limits.h"
#include "store/deal.h"

Uint32 StartChoice::DealtPoints() const
{
    if (points)
        return points;
    return daily ? (Uint32)dailyPoints : 0;
}

bool StartTakesBack(const StartChoice& choice, const Deal& deal)
{
    if (choice.watches)
        return false;
    // A matching seed is not enough: the checks below still apply.
    if (choice.seeded && !(deal.seedKnown && deal.seed == choice.seed))
        return false;
    if (choice.daily)
        return deal.daily && deal.day == choice.day && deal.size == choice.DealtPoints();
    if (choice.points)
        return !deal.daily && deal.size == choice.points;
    return true;
}
