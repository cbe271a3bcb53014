/*
 * Keeps tweens in two owning lists and an id index that points into them. New tweens enter
 * pending_, step() moves them to active_ and advances them, and sweep() frees the finished ones
 * together with their index entries. Callbacks may add, kill or clear tweens while a list is being
 * walked, so busy_ counts the steps and kills in progress and sweep() does nothing until it is
 * back at zero. Entries emptied by release() stay in the lists as null until then, so each walk
 * tests for null.
 */
#include "engine/tween/TweenManager.h"

#include <algorithm>

#include "engine/tween/TweenCore.h"

namespace engine {

TweenManager& TweenManager::instance() {
    static TweenManager m;
    return m;
}

// Ids count up from 1, so 0 is never handed out. The index entry is made before the move, which
// leaves t empty.
std::uint64_t TweenManager::add(std::unique_ptr<TweenCore> t) {
    t->id = ++nextId_;
    byId_[t->id] = t.get();
    pending_.push_back(std::move(t));
    return nextId_;
}

TweenCore* TweenManager::find(std::uint64_t id) const {
    auto it = byId_.find(id);
    return it == byId_.end() ? nullptr : it->second;
}

// Leaves byId_ alone: the object itself does not move, so find() still reaches it under its new
// owner.
std::unique_ptr<TweenCore> TweenManager::release(std::uint64_t id) {
    for (auto* list : {&pending_, &active_})
        for (auto& p : *list)
            if (p && p->id == id) return std::move(p);  // the empty entry is swept
    return nullptr;
}

std::size_t TweenManager::count() const {
    std::size_t n = 0;
    for (const auto* list : {&active_, &pending_})
        for (const auto& p : *list)
            if (p && !p->finished()) ++n;
    return n;
}

void TweenManager::step(float dt) {
    ++busy_;
    // Tweens made before this step start now; those made during it wait.
    for (auto& p : pending_) active_.push_back(std::move(p));
    pending_.clear();
    // Callbacks that add tweens extend pending_, not active_, so this range stays fixed during the
    // walk.
    std::size_t n = active_.size();
    for (std::size_t i = 0; i < n; ++i) {
        // Null here means the tween was released while pending, or by a callback earlier in this
        // step.
        TweenCore* t = active_[i].get();
        if (!t || t->finished()) continue;
        // goTo() takes a position, not an increment: at 0.5 elapsed, a dt of 0.25 asks for 0.75.
        t->goTo(t->elapsed + dt);
    }
    --busy_;
    sweep();
}

void TweenManager::sweep() {
    if (busy_ > 0) return;
    // Children have index entries of their own, which must go before the parent is destroyed or
    // find() would return dangling pointers.
    auto forgetTree = [this](TweenCore& t) {
        byId_.erase(t.id);
        t.forEachChild([this](TweenCore& c) { byId_.erase(c.id); });
    };
    for (auto* list : {&active_, &pending_})
        std::erase_if(*list, [&](const std::unique_ptr<TweenCore>& p) {
            // An empty entry drops only the slot; its tween lives on elsewhere and keeps its id.
            if (!p) return true;
            if (!p->finished()) return false;
            forgetTree(*p);
            return true;
        });
}

void TweenManager::clear() {
    if (busy_ > 0) {  // called from a callback: the step still walks the lists
        // Only marks what exists now; a tween added later in the same callback survives.
        for (auto* list : {&active_, &pending_})
            for (auto& p : *list)
                if (p) p->killed = true;
        return;
    }
    active_.clear();
    pending_.clear();
    byId_.clear();
}

// Returns how many tweens it killed. A matching sequence counts once and its children are not
// collected; a sequence that does not match but holds two matching children counts two.
template <class Match>
static int killWhere(std::vector<std::unique_ptr<TweenCore>>& active, std::vector<std::unique_ptr<TweenCore>>& pending,
                     bool complete, Match match) {
    // Completion callbacks may add tweens (to pending) or kill others, so
    // collect the matches first and re-check each before acting. Tweens
    // inside sequences count too: the sequence goes on without them.
    std::vector<TweenCore*> hits;
    for (auto* list : {&active, &pending})
        for (auto& p : *list) {
            if (!p || p->finished()) continue;
            if (match(*p)) {
                hits.push_back(p.get());
                continue;
            }
            p->forEachChild([&](TweenCore& c) {
                if (!c.finished() && match(c)) hits.push_back(&c);
            });
        }
    int n = 0;
    for (TweenCore* t : hits) {
        // Completing an earlier hit may have finished this one, which is then not counted again.
        if (t->finished()) continue;
        ++n;
        if (complete) t->complete();
        t->killed = true;
    }
    return n;
}

int TweenManager::killTarget(NodeHandle target, bool complete) {
    // Keeps the collected raw pointers valid: a kill made from a completion callback cannot sweep.
    // Called inside a step, busy_ goes 1, 2, 1 and the step does the sweeping.
    ++busy_;
    int n = killWhere(active_, pending_, complete, [&](const TweenCore& t) { return t.hasTarget && t.target == target; });
    --busy_;
    sweep();
    return n;
}

int TweenManager::killTag(const std::string& tag, bool complete) {
    ++busy_;
    // An empty tag matches nothing; otherwise it would kill every tween without a tag.
    int n = killWhere(active_, pending_, complete, [&](const TweenCore& t) { return !tag.empty() && t.tag == tag; });
    --busy_;
    sweep();
    return n;
}

bool TweenManager::hasTarget(NodeHandle target) const {
    auto moves = [&](const TweenCore& t) { return !t.finished() && t.hasTarget && t.target == target; };
    for (const auto* list : {&active_, &pending_})
        for (const auto& p : *list) {
            if (!p || p->finished()) continue;
            bool found = moves(*p);
            p->forEachChild([&](TweenCore& c) { found = found || moves(c); });
            if (found) return true;
        }
    return false;
}

}  // namespace engine
