/*
 * Picks a number by weight in two passes over the table, one for the total and one to find the
 * drawn row.
 */
#include "games/common/WeightedLife.h"

#include "games/common/DrawSource.h"

namespace td {

int DrawWeightedLife(const ConfigTable<TLife>& table, DrawSource& draw) {
    int total = 0;
    for (const TLife& life : table) total += life.Percent;
    if (total <= 0) return 1;
    const int r = draw(1, total);
    int sum = 0;
    for (const TLife& life : table) {
        // Weights 5, 3, 2 and a draw of 6: 5 is too small, 8 reaches it, so the second row wins.
        sum += life.Percent;
        if (sum >= r) return life.Number;
    }
    return 1;
}

}  // namespace td
