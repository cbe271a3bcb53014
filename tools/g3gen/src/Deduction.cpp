/*
 * Carries out the forced moves on a board state. setOn and setOff decide an edge, queue the cells
 * it touches and mark their colours as due; propagate then checks queued cells and runs the two
 * colour searches until nothing changes or a rule is broken. The caller owns the State, but the
 * queue and search arrays belong to the object, so two threads cannot share one Deduction. A State
 * must go through start before any play, and after a false result it may be only partly updated.
 */
#include "Deduction.h"

#include <algorithm>

namespace g3gen {

namespace {
std::size_t at(int i) { return static_cast<std::size_t>(i); }
}  // namespace

// Keeps a reference, so the graph must outlive this object. all_ has one bit per colour, 4 colours
// giving 15; 32 is handled apart because shifting a 32-bit value by 32 is undefined.
Deduction::Deduction(const Graph& graph)
    : g_(graph), all_(graph.colours >= 32 ? ~0u : (1u << graph.colours) - 1) {
    for (int k = 0; k < graph.colours; ++k) toBit_[at(graph.ends[at(k)][1])] |= 1u << k;
}

// The flag keeps a cell from being queued twice, so the queue never needs more than one place per
// cell.
void Deduction::push(int cell) {
    if (queued_[at(cell)]) return;
    queued_[at(cell)] = true;
    queue_[at(queueSize_++)] = static_cast<std::int16_t>(cell);
}

bool Deduction::start(State& s) {
    s.openEdges = static_cast<int>(g_.edges.size());
    s.routesDue = s.bottlenecksDue = all_;
    for (int e = 0; e < s.openEdges; ++e) s.edge[at(e)] = kOpen;
    for (int c = 0; c < g_.cells; ++c) {
        s.on[at(c)] = 0;
        s.open[at(c)] = 0;
        for (int e : g_.edgeAt[at(c)]) s.open[at(c)] += e >= 0;
        s.far[at(c)] = static_cast<std::int16_t>(c);
        const int k = g_.endColour[at(c)];
        s.colours[at(c)] = k >= 0 ? 1u << k : all_;
        push(c);
    }
    return propagate(s);
}

bool Deduction::play(State& s, int e) { return setOn(s, e) && propagate(s); }

// setOff itself cannot fail: a cell left with too few edges is found when check reaches it.
bool Deduction::playOff(State& s, int e) {
    setOff(s, e);
    return propagate(s);
}

bool Deduction::playAll(State& s, const std::vector<std::int8_t>& on) {
    bool sound = true;
    for (int e = 0; e < static_cast<int>(on.size()) && sound; ++e) {
        // Edges already decided in s stay as they are, whatever `on` says.
        if (on[at(e)] < 0 || s.edge[at(e)] != kOpen) continue;
        if (on[at(e)]) sound = setOn(s, e);
        else setOff(s, e);
    }
    // propagate empties the queue itself, but is not called after a failed setOn. The queue
    // outlives s, so it is emptied here.
    if (sound) return propagate(s);
    while (queueSize_) queued_[at(queue_[at(--queueSize_)])] = false;
    return false;
}

void Deduction::touch(State& s, std::uint32_t colours) {
    s.routesDue |= colours;
    s.bottlenecksDue |= colours;
}

void Deduction::setOff(State& s, int e) {
    s.edge[at(e)] = kOff;
    --s.openEdges;
    for (int c : g_.edges[at(e)]) {
        --s.open[at(c)];
        touch(s, s.colours[at(c)]);
        push(c);
    }
}

bool Deduction::setOn(State& s, int e) {
    s.edge[at(e)] = kOn;
    --s.openEdges;
    const auto [a, b] = g_.edges[at(e)];
    for (int c : {a, b}) {
        --s.open[at(c)];
        ++s.on[at(c)];
        touch(s, s.colours[at(c)]);
        push(c);
    }
    // The drawn parts through a and b become one, from a's far end to b's.
    const int fa = s.far[at(a)], fb = s.far[at(b)];
    const std::uint32_t colours = s.colours[at(a)] & s.colours[at(b)];
    if (fa == b || !colours) return false;  // a loop, or two colours meeting
    s.far[at(fa)] = static_cast<std::int16_t>(fb);
    s.far[at(fb)] = static_cast<std::int16_t>(fa);
    s.colours[at(fa)] = s.colours[at(fb)] = colours;
    push(fa);
    push(fb);
    return true;
}

bool Deduction::check(State& s, int c) {
    const int need = g_.need(c), on = s.on[at(c)], open = s.open[at(c)];
    if (on > need || on + open < need) return false;
    if (!open) return true;
    const auto& edges = g_.edgeAt[at(c)];
    // on and open are the counts from before the loop, which changes those in s. A cell that needs
    // 2, with 1 on and 1 open, gets its last edge here.
    if (on == need || on + open == need) {
        for (int e : edges)
            if (e >= 0 && s.edge[at(e)] == kOpen) {
                if (on == need) setOff(s, e);
                else if (!setOn(s, e)) return false;
            }
        return true;
    }
    // More edges are open than needed, so only impossible ones go. setOff queues c again, so a
    // count that drops too low is caught by its next check.
    for (int e : edges) {
        if (e < 0 || s.edge[at(e)] != kOpen) continue;
        const int d = g_.across(e, c);
        if (s.far[at(c)] == d || !(s.colours[at(c)] & s.colours[at(d)])) setOff(s, e);
    }
    return true;
}

int Deduction::narrowByRoutes(State& s) {
    const int cells = g_.cells;
    // Cleared before the search so that colours touched during it stay due for the next round.
    const std::uint32_t due = s.routesDue;
    s.routesDue = 0;
    if (!due) return 0;
    for (int c = 0; c < cells; ++c) reached_[at(c)] = left_[at(c)] = pending_[at(c)] = 0;
    // The routes of all due colours at once, one bit each. A route leaves
    // from a cell with nothing drawn, or from the far end of a drawn part it
    // entered at the other end; each way is tried once per colour.
    int top = 0;
    auto leaveFrom = [&](int cell, std::uint32_t bits) {
        reached_[at(cell)] |= bits;
        bits &= ~left_[at(cell)];
        if (!bits) return;
        left_[at(cell)] |= bits;
        // A cell is on the stack only while it has pending bits; later bits join the waiting
        // entry, so the stack holds each cell at most once.
        if (!pending_[at(cell)]) stack_[at(top++)] = static_cast<std::int16_t>(cell);
        pending_[at(cell)] |= bits;
    };
    std::uint32_t open = 0, arrived = 0;
    for (int k = 0; k < g_.colours; ++k) {
        const std::uint32_t bit = 1u << k;
        if (!(due & bit)) continue;
        const auto [from, to] = g_.ends[at(k)];
        reached_[at(from)] |= bit;
        const int x = s.on[at(from)] == 1 ? s.far[at(from)] : from;
        if (x == to) {  // finished: its cells keep it
            reached_[at(to)] |= bit;
            continue;
        }
        open |= bit;
        leaveFrom(x, bit);
    }
    while (top) {
        const int x = stack_[at(--top)];
        const std::uint32_t bits = pending_[at(x)];
        pending_[at(x)] = 0;
        for (int e : g_.edgeAt[at(x)]) {
            if (e < 0 || s.edge[at(e)] != kOpen) continue;
            const int y = g_.across(e, x);
            const std::uint32_t b = bits & s.colours[at(y)];
            if (!b || s.on[at(y)] >= g_.need(y)) continue;
            // Both ends of a drawn part are marked, y here and exit below, so both keep the same
            // colours.
            reached_[at(y)] |= b;
            const int exit = s.on[at(y)] == 1 ? s.far[at(y)] : y;  // a drawn part is passed along
            const std::uint32_t home = b & toBit_[at(exit)];     // routes that end there
            reached_[at(exit)] |= home;
            arrived |= home;
            leaveFrom(exit, b & ~home);
        }
    }
    if ((open & arrived) != open) return -1;
    int narrowed = 0;
    for (int c = 0; c < cells; ++c) {
        if (s.on[at(c)] >= g_.need(c)) continue;
        // Colours not due were not searched and must stay. With colours 111, due 011 and reached
        // 001 in binary, 101 is left.
        const std::uint32_t left = s.colours[at(c)] & (reached_[at(c)] | ~due);
        if (left == s.colours[at(c)]) continue;
        if (!left) return -1;
        touch(s, s.colours[at(c)] & ~left);
        s.colours[at(c)] = left;
        ++narrowed;
        push(c);
    }
    return narrowed;
}

// Gives a cell that every route of a colour must pass that colour alone. Each change counts at
// once for the colours searched after it, so a second colour needing the same cell finds no route
// and returns -1.
int Deduction::narrowByBottlenecks(State& s) {
    const std::uint32_t due = s.bottlenecksDue;
    s.bottlenecksDue = 0;
    int narrowed = 0;
    for (int k = 0; k < g_.colours; ++k) {
        const std::uint32_t bit = 1u << k;
        if (!(due & bit)) continue;
        const auto [from, to] = g_.ends[at(k)];
        if (s.on[at(from)] == 1 && s.far[at(from)] == to) continue;
        // Depth-first search over the cells that can take the colour, from
        // one end point: a cell on the tree path to the other whose subtree
        // has no way round it lies on every route of the colour.
        auto member = [&](int c) { return (s.colours[at(c)] & bit) && (s.on[at(c)] < g_.need(c) || c == from || c == to); };
        // The neighbours of a cell: over open edges, and along its drawn part.
        auto next = [&](int c, int i) {
            // Steps 0 to 3 are the cell's edges and step 4 is its drawn part, so a step count of 5
            // means the cell is done.
            if (i < 4) {
                const int e = g_.edgeAt[at(c)][at(i)];
                if (e < 0 || s.edge[at(e)] != kOpen) return -1;
                const int d = g_.across(e, c);
                return member(d) ? d : -1;
            }
            return s.on[at(c)] == 1 && member(s.far[at(c)]) ? static_cast<int>(s.far[at(c)]) : -1;
        };
        int clock = 0, top = 0;
        for (int c = 0; c < g_.cells; ++c) disc_[at(c)] = -1;
        auto enter = [&](int c, int parent) {
            disc_[at(c)] = low_[at(c)] = clock++;
            parent_[at(c)] = static_cast<std::int16_t>(parent);
            stack_[at(top)] = static_cast<std::int16_t>(c);
            step_[at(top++)] = 0;
        };
        enter(from, -1);
        while (top) {
            const int c = stack_[at(top - 1)];
            if (step_[at(top - 1)] == 5) {
                --top;
                const int p = parent_[at(c)];
                // A cell's low is final only when it leaves the stack, so the parent takes it over
                // here.
                if (p >= 0) low_[at(p)] = std::min(low_[at(p)], low_[at(c)]);
                continue;
            }
            const int d = next(c, step_[at(top - 1)]++);
            if (d < 0) continue;
            if (disc_[at(d)] < 0) enter(d, c);
            else if (d != parent_[at(c)]) low_[at(c)] = std::min(low_[at(c)], disc_[at(d)]);
        }
        if (disc_[at(to)] < 0) return -1;
        // Walks back from `to` along the tree. If v was found at 4, a child's low of 4 means no
        // way round v, while 2 means there is one.
        for (int child = to, v = parent_[at(to)]; v >= 0 && v != from; child = v, v = parent_[at(v)]) {
            if (low_[at(child)] < disc_[at(v)] || s.colours[at(v)] == bit) continue;
            touch(s, s.colours[at(v)] & ~bit);
            s.colours[at(v)] = bit;
            if (s.on[at(v)] == 1) s.colours[at(s.far[at(v)])] = bit;
            ++narrowed;
            push(v);
            push(s.far[at(v)]);
        }
    }
    return narrowed;
}

// The cheap cell checks run dry before each search, and bottlenecks are sought only when routes
// narrow nothing. It must end, since every further round has taken a colour from some cell.
bool Deduction::propagate(State& s) {
    bool sound = true;
    while (sound) {
        while (queueSize_ && sound) {
            const int c = queue_[at(--queueSize_)];
            // Cleared before the check, which may need to queue this same cell again.
            queued_[at(c)] = false;
            sound = check(s, c);
        }
        if (!sound) break;
        int narrowed = narrowByRoutes(s);
        if (narrowed == 0) narrowed = narrowByBottlenecks(s);
        if (narrowed <= 0) {
            sound = narrowed == 0;
            break;
        }
    }
    while (queueSize_) queued_[at(queue_[at(--queueSize_)])] = false;
    return sound;
}

// Exactly one of the chosen cell's open edges is on in any solution, so each open edge is one
// branch. Ties go to the lowest cell number.
int Deduction::branchCell(const State& s) const {
    int best = -1, bestOpen = 5;
    for (int c = 0; c < g_.cells; ++c) {
        const int open = s.open[at(c)];
        if (!open || g_.need(c) - s.on[at(c)] != 1 || open >= bestOpen) continue;
        best = c;
        bestOpen = open;
        if (open == 2) break;  // two ways is the least a choice can have
    }
    return best;
}

int Deduction::settledCells(const State& s) const {
    int n = 0;
    for (int c = 0; c < g_.cells; ++c) n += s.open[at(c)] == 0;
    return n;
}

// Follows each line from its first end point, with prev keeping the walk from turning back. Cells
// not joined to a first end point stay 0.
std::vector<int> Deduction::colours(const State& s) const {
    std::vector<int> out(at(g_.cells), 0);
    for (int k = 0; k < g_.colours; ++k) {
        int prev = -1, c = g_.ends[at(k)][0];
        for (;;) {
            out[at(c)] = k + 1;
            int next = -1;
            for (int e : g_.edgeAt[at(c)])
                if (e >= 0 && s.edge[at(e)] == kOn && g_.across(e, c) != prev) next = g_.across(e, c);
            if (next < 0) break;
            prev = c;
            c = next;
        }
    }
    return out;
}

// Lists edges in rising order. Two solutions can colour the cells alike yet differ in their edges.
std::vector<int> Deduction::onEdges(const State& s) const {
    std::vector<int> out;
    for (int e = 0; e < static_cast<int>(g_.edges.size()); ++e)
        if (s.edge[at(e)] == kOn) out.push_back(e);
    return out;
}

}  // namespace g3gen
