#pragma once
// The kinds of tween behind the factories in namespace tween. Each reads its
// start value from the target when it starts and writes the eased value
// every step, resolving its target through the handle each time.
#include <functional>
#include <vector>

#include "engine/scene/Geometry.h"
#include "engine/tween/TweenCore.h"

namespace engine {

class Node;

// A Vec2 property of a node (position, scale, size, ...).
class VecTween : public TweenCore {
public:
    using Get = Vec2 (*)(const Node&);
    using Set = void (*)(Node&, Vec2);
    VecTween(Get get, Set set, Vec2 to, bool relative) : get_(get), set_(set), to_(to), relative_(relative) {}

protected:
    bool begin() override;
    void apply(float p) override;

private:
    Get get_;
    Set set_;
    Vec2 to_, from_{}, end_{};
    bool relative_;
};

// A float property of a node or of one of its widgets; the getter fails
// when the widget is missing.
class FloatTween : public TweenCore {
public:
    using Get = bool (*)(const Node&, float&);
    using Set = void (*)(Node&, float);
    FloatTween(Get get, Set set, float to, bool relative) : get_(get), set_(set), to_(to), relative_(relative) {}

protected:
    bool begin() override;
    void apply(float p) override;

private:
    Get get_;
    Set set_;
    float to_, from_ = 0, end_ = 0;
    bool relative_;
};

// The colour of the node's Image or Text.
class ColorTween : public TweenCore {
public:
    explicit ColorTween(Color to) : to_(to) {}

protected:
    bool begin() override;
    void apply(float p) override;

private:
    Color to_, from_{};
};

class JumpTween : public TweenCore {
public:
    JumpTween(Vec2 to, float power, int jumps) : to_(to), power_(power), jumps_(jumps < 1 ? 1 : jumps) {}

protected:
    bool begin() override;
    void apply(float p) override;

private:
    Vec2 to_, from_{};
    float power_;
    int jumps_;
};

class PathTween : public TweenCore {
public:
    explicit PathTween(std::vector<Vec2> points) : points_(std::move(points)) {}

protected:
    bool begin() override;
    void apply(float p) override;

private:
    std::vector<Vec2> points_;  // the start position is put in front when it starts
    std::vector<float> lengths_;  // path length up to each point
};

class ValueTween : public TweenCore {
public:
    ValueTween(float from, float to, std::function<void(float)> set) : from_(from), to_(to), set_(std::move(set)) {}

protected:
    void apply(float p) override;

private:
    float from_, to_;
    std::function<void(float)> set_;
};

class IntValueTween : public TweenCore {
public:
    IntValueTween(int from, int to, std::function<void(int)> set) : from_(from), to_(to), set_(std::move(set)) {}

protected:
    void apply(float p) override;

private:
    int from_, to_;
    bool shown_ = false;
    int last_ = 0;
    std::function<void(int)> set_;
};

}  // namespace engine
