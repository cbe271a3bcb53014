#pragma once
// A picture: a sprite by name (<asset root>/sprites/<name>.png), or a plain
// rectangle in its colour when it has none. The colour tints the sprite.
// Filled images show only part of themselves: fillAmount (0..1) of their
// width, height or of a full turn around the centre.
#include <string>

#include "engine/scene/Graphic.h"

namespace engine {

enum class FillMethod { None, Horizontal, Vertical, Radial360 };

class Image : public Graphic {
public:
    Image() : Graphic(true) {}
    explicit Image(Color c) : Graphic(true) { setColor(c); }

    const std::string& sprite() const { return sprite_; }
    void setSprite(std::string name) { sprite_ = std::move(name); }

    FillMethod fillMethod() const { return fillMethod_; }
    void setFillMethod(FillMethod m) { fillMethod_ = m; }
    float fillAmount() const { return fillAmount_; }
    void setFillAmount(float a) { fillAmount_ = a < 0 ? 0 : (a > 1 ? 1 : a); }
    // Horizontal: 0 fills from the left, 1 from the right. Vertical: 0 from
    // the bottom, 1 from the top. Radial360: 0 starts at the top (12 o'clock),
    // 1 at the right, 2 at the bottom, 3 at the left; the share is of the turn.
    int fillOrigin() const { return fillOrigin_; }
    void setFillOrigin(int o) { fillOrigin_ = o; }
    bool fillClockwise() const { return fillClockwise_; }
    void setFillClockwise(bool cw) { fillClockwise_ = cw; }

    // Nine-slice drawing: the sprite's outer `pixels` on each side keep their
    // size (one sprite pixel per design unit) while the middle stretches. 0: off.
    float sliceBorder() const { return sliceBorder_; }
    void setSliceBorder(float pixels) { sliceBorder_ = pixels < 0 ? 0 : pixels; }

    // Rounded corners for plain rectangles, in design units.
    float cornerRadius() const { return cornerRadius_; }
    void setCornerRadius(float r) { cornerRadius_ = r; }

private:
    std::string sprite_;
    FillMethod fillMethod_ = FillMethod::None;
    float fillAmount_ = 1;
    int fillOrigin_ = 0;
    bool fillClockwise_ = true;
    float sliceBorder_ = 0;
    float cornerRadius_ = 0;
};

}  // namespace engine
