#pragma once
// An incoming number drawn from a weight table.
#include "Configs/ConfigTable.h"
#include "Configs/TLife.h"

namespace td {

class DrawSource;

// One draw in [1, total weight] picks the first row whose running total
// reaches it. A table that weighs nothing answers 1 without drawing.
int DrawWeightedLife(const ConfigTable<TLife>& table, DrawSource& draw);

}  // namespace td
