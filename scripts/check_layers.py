#!/usr/bin/env python3
"""Checks the include layering of the source tree; exits 1 and names each
offending include chain when a rule is broken:

- engine/ includes nothing from src/ (the platform layer knows no game);
- the engine's modules (engine/<module>/) include each other without a circle;
- the game models (src/games/*/M*.{h,cpp}) reach no scene, tween or render
  header, and no view: screens, dialogs and shell widgets (src/games/*/G*,
  src/shell/, src/meta/), directly or through the headers they include. The
  one scene header they may use is the node handle, a weak reference that
  their view pools keep (it must stay free of the rest of the scene).

Usage: check_layers.py [REPO_ROOT]   (default: the folder above this script)
"""
import re
import sys
from pathlib import Path

INCLUDE = re.compile(r'^\s*#\s*include\s*"([^"]+)"', re.M)
SOURCE_SUFFIXES = {".h", ".hpp", ".cpp", ".cc"}
MODEL_NAME = re.compile(r"^M\d+\.(h|cpp)$")
FORBIDDEN_FOR_MODELS = ("engine/scene/", "engine/tween/", "engine/render/", "src/shell/", "src/meta/")
VIEW_NAME = re.compile(r"^src/games/[^/]+/G\d")
ALLOWED_FOR_MODELS = {"engine/scene/NodeHandle.h"}


def sources(root, folder):
    return sorted(p for p in (root / folder).rglob("*") if p.suffix in SOURCE_SUFFIXES and p.is_file())


class Includes:
    """Quoted includes resolved as the build resolves them: beside the file,
    then from the repository root (engine/...), then from src/."""

    def __init__(self, root):
        self.root = root
        self.cache = {}

    def rel(self, path):
        return path.relative_to(self.root).as_posix()

    def of(self, path):
        if path not in self.cache:
            found = []
            text = path.read_text(encoding="utf-8", errors="replace")
            for name in INCLUDE.findall(text):
                for base in (path.parent, self.root, self.root / "src"):
                    target = (base / name).resolve()
                    if target.is_file() and self.root in target.parents:
                        found.append((name, target))
                        break
            self.cache[path] = found
        return self.cache[path]

    def first_chain(self, start, bad):
        """The shortest include chain from start to a file for which bad(rel) holds."""
        seen = {start}
        queue = [(start, [self.rel(start)])]
        while queue:
            path, chain = queue.pop(0)
            for _, target in self.of(path):
                if target in seen:
                    continue
                seen.add(target)
                rel = self.rel(target)
                if bad(rel):
                    return chain + [rel]
                queue.append((target, chain + [rel]))
        return None


def engine_module(rel):
    parts = rel.split("/")
    return parts[1] if len(parts) > 2 and parts[0] == "engine" else None


def engine_problems(root, inc):
    problems = []
    edges = {}  # module -> {module: example include}
    for path in sources(root, "engine"):
        rel = inc.rel(path)
        here = engine_module(rel)
        for name, target in inc.of(path):
            trel = inc.rel(target)
            if not trel.startswith("engine/"):
                problems.append(f"{rel}: engine code includes game code \"{name}\"")
                continue
            there = engine_module(trel)
            if here and there and here != there:
                edges.setdefault(here, {}).setdefault(there, f"{rel} -> {trel}")
    # Any circle between modules, with one include of each step.
    state = {}

    def visit(module, stack):
        state[module] = "open"
        stack.append(module)
        for nxt in sorted(edges.get(module, {})):
            if state.get(nxt) == "open":
                circle = stack[stack.index(nxt):] + [nxt]
                steps = [edges[a][b] for a, b in zip(circle, circle[1:])]
                problems.append("engine modules include each other in a circle " + " -> ".join(circle) +
                                ": " + "; ".join(steps))
            elif nxt not in state:
                visit(nxt, stack)
        stack.pop()
        state[module] = "done"

    for module in sorted(edges):
        if module not in state:
            visit(module, [])
    return problems


def model_problems(root, inc):
    problems = []
    games = root / "src" / "games"
    models = [p for p in sources(root, "src/games") if MODEL_NAME.match(p.name)] if games.is_dir() else []

    def bad(rel):
        if rel in ALLOWED_FOR_MODELS:
            return False
        return rel.startswith(FORBIDDEN_FOR_MODELS) or VIEW_NAME.match(rel) is not None

    for model in models:
        chain = inc.first_chain(model, bad)
        if chain:
            problems.append("model reaches a view or scene header: " + " -> ".join(chain))
    return problems


def main():
    root = Path(sys.argv[1] if len(sys.argv) > 1 else Path(__file__).resolve().parent.parent).resolve()
    inc = Includes(root)
    problems = engine_problems(root, inc) + model_problems(root, inc)
    for p in problems:
        print(p)
    if problems:
        return 1
    print("layers: ok")
    return 0


if __name__ == "__main__":
    sys.exit(main())
