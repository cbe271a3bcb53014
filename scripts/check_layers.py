#!/usr/bin/env python3
"""Checks the include layering of the source tree; exits 1 and names each
offending include (or include chain) when a rule is broken:

- engine/ includes nothing from src/ (the platform layer knows no game);
- the engine's modules (engine/<module>/) include each other without a circle;
- the game models (src/games/*/M<digits>*.{h,cpp}: M001.h, M001_rules.cpp)
  reach no scene, tween or render header and no view (screens and dialogs
  src/games/*/G<digits>*, and src/ui/, src/platform/, src/meta/, src/shell/),
  directly or through the headers they include. The one scene header they
  may use is the node handle, a weak reference that their view pools keep;
- every folder of src/ stands on a floor (FLOORS, lowest first): a file
  includes its own folder's files and those of folders on lower floors,
  never a higher floor nor another folder of its own floor (the games do not
  include each other), except for the few includes in ALLOWED. A folder
  missing from the table is an error, so that a new one is given its place.

Both include forms count: "quoted" (resolved beside the file, then from the
repository root, then from src/) and <angle> (from the root, then src/);
an include that names no file of the repository (a system header) is not
looked at.

Usage: check_layers.py [REPO_ROOT]   (default: the folder above this script)
"""
import re
import sys
from pathlib import Path

INCLUDE = re.compile(r'^\s*#\s*include\s*(?:"([^"]+)"|<([^>]+)>)', re.M)
SOURCE_SUFFIXES = {".h", ".hpp", ".cpp", ".cc"}
MODEL_NAME = re.compile(r"^M\d+(_[^/]*)?\.(h|hpp|cpp|cc)$")
FORBIDDEN_FOR_MODELS = ("engine/scene/", "engine/tween/", "engine/render/",
                        "src/ui/", "src/platform/", "src/meta/", "src/shell/")
VIEW_NAME = re.compile(r"^src/games/[^/]+/G\d")
ALLOWED_FOR_MODELS = {"engine/scene/NodeHandle.h"}

# The floors of src/, lowest first; the folders of one floor stand side by
# side and do not include each other. "" is src/ itself (main.cpp).
FLOORS = [
    ("Configs",),        # the configuration tables and their records
    ("GameManager",),    # the core services that keep state, the event hub, the boot
    ("Utils",),          # localisation and the grid path finder
    ("ui",),             # the widget and dialog kit: look, theme, dialogs, toasts, counters
    ("platform",),       # the advert bridge, the rewarded video, the host's answers
    ("games/common",),   # what the board games share
    ("games/game1", "games/game2", "games/game3", "meta"),  # the games and the meta-game pages
    ("shell",),          # the hub: start screen, main screen, game list, level-up, badges
    ("",),               # main.cpp
]
# Includes up (or across) the floors that the game's design makes, each with its reason.
ALLOWED = {
    ("src/ui/Confirm.cpp", "src/platform/AdsManager.h"):
        "a confirmation's OK asks the advert service for an interstitial",
    ("src/games/game3/G00301_flow.cpp", "src/shell/GameList.h"):
        "game 3's way home from its pause window hides the game list's top buttons",
}


def sources(root, folder):
    return sorted(p for p in (root / folder).rglob("*") if p.suffix in SOURCE_SUFFIXES and p.is_file())


class Includes:
    """Includes resolved as the build resolves them: "quoted" beside the
    file, then from the repository root (engine/...), then from src/;
    <angle> from the root, then from src/."""

    def __init__(self, root):
        self.root = root
        self.cache = {}

    def rel(self, path):
        return path.relative_to(self.root).as_posix()

    def of(self, path):
        if path not in self.cache:
            found = []
            text = path.read_text(encoding="utf-8", errors="replace")
            for quoted, angled in INCLUDE.findall(text):
                name = quoted or angled
                bases = (path.parent, self.root, self.root / "src") if quoted else (self.root, self.root / "src")
                for base in bases:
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
    models = [p for p in sources(root, "src/games") if MODEL_NAME.match(p.name)] if (root / "src/games").is_dir() else []

    def bad(rel):
        if rel in ALLOWED_FOR_MODELS:
            return False
        return rel.startswith(FORBIDDEN_FOR_MODELS) or VIEW_NAME.match(rel) is not None

    for model in models:
        chain = inc.first_chain(model, bad)
        if chain:
            problems.append("model reaches a view or scene header: " + " -> ".join(chain))
    return problems


def src_folder(rel):
    """The folder of a file below src/ as FLOORS names it ("games/game1", "ui", "" for src/ itself)."""
    parts = rel.split("/")[1:-1]
    return "/".join(parts[:2]) if parts[:1] == ["games"] else "/".join(parts[:1])


def floor_problems(root, inc):
    floor = {folder: level for level, folders in enumerate(FLOORS) for folder in folders}
    problems = []
    unknown = set()
    for path in sources(root, "src") if (root / "src").is_dir() else []:
        rel = inc.rel(path)
        here = src_folder(rel)
        if here not in floor:
            unknown.add(here)
            continue
        for _, target in inc.of(path):
            trel = inc.rel(target)
            if not trel.startswith("src/"):
                continue
            there = src_folder(trel)
            if there == here or there not in floor or floor[there] < floor[here]:
                continue
            if (rel, trel) in ALLOWED:
                continue
            way = "up" if floor[there] > floor[here] else "across"
            problems.append(f"{rel}: includes {way} the floors, {here or 'src'} -> {there}: \"{trel}\"")
    problems += [f"src/{folder}: a folder with no floor in FLOORS (check_layers.py)" for folder in sorted(unknown)]
    return problems


def main():
    root = Path(sys.argv[1] if len(sys.argv) > 1 else Path(__file__).resolve().parent.parent).resolve()
    inc = Includes(root)
    problems = engine_problems(root, inc) + model_problems(root, inc) + floor_problems(root, inc)
    for p in problems:
        print(p)
    if problems:
        return 1
    print("layers: ok")
    return 0


if __name__ == "__main__":
    sys.exit(main())
