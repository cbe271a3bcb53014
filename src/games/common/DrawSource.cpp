#include "games/common/DrawSource.h"

#include <utility>

#include "engine/core/Random.h"
#include "engine/core/Services.h"

namespace td {

DrawSource::DrawSource(Draw draw) : draw_(std::move(draw)) {}

DrawSource::~DrawSource() = default;

int DrawSource::operator()(int lo, int hi) {
    if (draw_) return draw_(lo, hi);
    if (engine::Random* shared = engine::services().random) return shared->range(lo, hi);
    if (!own_) own_ = std::make_unique<engine::Random>();
    return own_->range(lo, hi);
}

}  // namespace td
