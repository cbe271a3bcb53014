#!/usr/bin/env python3
"""The include graph between the folders of src/, read from the sources and
laid out on the floors of check_layers.py (the one table of them): a text
picture (the default), Graphviz DOT, or an SVG drawn here without any tool.
An arrow A -> B says that files of A include headers of B (how many does not
count, so the picture changes only when a folder starts or stops leaning on
another); arrows go down the floors, and the few up or across them
(check_layers.py's ALLOWED) are marked. Every folder also stands on engine/,
which includes none of them; those arrows are left out.

Usage: include_graph.py [--text | --dot | --svg] [REPO_ROOT]   (to standard output)
       include_graph.py --write [REPO_ROOT]   (the picture and the text of docs/)
       include_graph.py --check [REPO_ROOT]   (exit 1 when docs/architecture.md or
                                               docs/include_graph.svg differs from
                                               what the sources give)
"""
import html
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))
import check_layers  # noqa: E402

TEXT_BEGIN = "<!-- include graph: scripts/include_graph.py --text -->"
TEXT_END = "<!-- end of include graph -->"


def label(folder):
    return folder or "main.cpp"


def folder_edges(root):
    """The (from, to) pairs of folders of src/ where files of one include headers of the other."""
    inc = check_layers.Includes(root)
    edges = set()
    for path in check_layers.sources(root, "src"):
        here = check_layers.src_folder(inc.rel(path))
        for _, target in inc.of(path):
            rel = inc.rel(target)
            if rel.startswith("src/") and check_layers.src_folder(rel) != here:
                edges.add((here, check_layers.src_folder(rel)))
    return edges


def floors():
    """The floors, highest first, as lists of folders."""
    return [list(f) for f in reversed(check_layers.FLOORS)]


def floor_of():
    return {folder: level for level, fs in enumerate(check_layers.FLOORS) for folder in fs}


def is_down(a, b):
    level = floor_of()
    return level[b] < level[a]


def text(edges):
    out = ["```", "floor  folder         includes (^ marks an include up or across the floors)"]
    level = floor_of()
    for fs in floors():
        for folder in fs:
            targets = sorted((b for a, b in edges if a == folder), key=lambda t: (-level[t], t))
            parts = [f"{label(b)}{'' if is_down(folder, b) else ' ^'}" for b in targets]
            out.append(f"{level[folder]:>5}  {label(folder):<14} -> {', '.join(parts) if parts else '(only engine/)'}")
    out.append(f"{'':>5}  {'engine/':<14}    (includes no folder of src/)")
    out.append("```")
    return "\n".join(out) + "\n"


def dot(edges):
    out = ["digraph includes {", "  rankdir=TB; node [shape=box, fontname=sans];"]
    for fs in floors():
        out.append("  { rank=same; " + " ".join(f'"{label(f)}";' for f in fs) + " }")
    for a, b in sorted(edges):
        style = "" if is_down(a, b) else " [color=red]"
        out.append(f'  "{label(a)}" -> "{label(b)}"{style};')
    out.append("}")
    return "\n".join(out) + "\n"


def svg(edges):
    """An arc diagram: the folders in one column, highest floor on top, each
    floor on its band; an include down the floors is an arc on the right, one
    up or across them an arc on the left."""
    row, box_w, box_h = 44, 150, 30
    order = [f for fs in floors() for f in fs]
    level = floor_of()
    left = 300  # room for the arcs on the left
    x = left + 70
    y = {f: 50 + i * row for i, f in enumerate(order)}
    width = x + box_w + (len(order) * row) // 2 + 40
    height = 50 + len(order) * row + 80
    out = [f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}" '
           f'viewBox="0 0 {width} {height}" font-family="sans-serif" font-size="13">',
           f'<rect width="{width}" height="{height}" fill="white"/>']
    for i, fs in enumerate(floors()):
        top = y[fs[0]] - row / 2
        shade = "#f4f6fa" if i % 2 == 0 else "#ffffff"
        out.append(f'<rect x="0" y="{top:.0f}" width="{width}" height="{len(fs) * row}" fill="{shade}"/>')
        out.append(f'<text x="12" y="{top + row / 2 + 4:.0f}" fill="#777">floor {level[fs[0]]}</text>')
    for a, b in sorted(edges):
        down = is_down(a, b)
        ya, yb = y[a], y[b]
        side = x + box_w if down else x
        r = abs(yb - ya) / 2
        sweep = (1 if yb > ya else 0) if down else (0 if yb > ya else 1)
        colour = "#4a6fa5" if down else "#d0342c"
        out.append(f'<path d="M{side},{ya:.0f} A{r:.0f},{r:.0f} 0 0,{sweep} {side},{yb:.0f}" fill="none" '
                   f'stroke="{colour}" stroke-opacity="{0.55 if down else 0.9}" stroke-width="1.6"/>')
    for f in order:
        out.append(f'<rect x="{x}" y="{y[f] - box_h / 2:.0f}" width="{box_w}" height="{box_h}" rx="6" '
                   'fill="#eef2f8" stroke="#4a6fa5"/>')
        out.append(f'<text x="{x + box_w / 2:.0f}" y="{y[f] + 4:.0f}" text-anchor="middle">{html.escape(label(f))}</text>')
    for i, line in enumerate(["On the right, an arc from a folder down to another: its files include that one.",
                              "On the left, in red: an include up or across the floors that the design makes",
                              "(check_layers.py, ALLOWED). Every floor stands on engine/, which includes none",
                              "of them."]):
        out.append(f'<text x="12" y="{height - 66 + i * 16}" fill="#777">{line}</text>')
    out.append("</svg>")
    return "\n".join(out) + "\n"


def documented(root, edges):
    """docs/architecture.md with the text of the graph between its markers (None: no markers)."""
    doc = (root / "docs" / "architecture.md").read_text(encoding="utf-8")
    start, end = doc.find(TEXT_BEGIN), doc.find(TEXT_END)
    if start < 0 or end < start:
        return None
    return doc[:start + len(TEXT_BEGIN)] + "\n" + text(edges) + doc[end:]


def write(root):
    edges = folder_edges(root)
    doc = documented(root, edges)
    if doc is None:
        sys.exit(f"docs/architecture.md has no markers {TEXT_BEGIN} ... {TEXT_END}")
    (root / "docs" / "architecture.md").write_text(doc, encoding="utf-8")
    (root / "docs" / "include_graph.svg").write_text(svg(edges), encoding="utf-8")
    return 0


def check(root):
    edges = folder_edges(root)
    problems = []
    if documented(root, edges) != (root / "docs" / "architecture.md").read_text(encoding="utf-8"):
        problems.append("docs/architecture.md: the include graph between its markers is not what the sources give")
    picture = root / "docs" / "include_graph.svg"
    if not picture.is_file() or picture.read_text(encoding="utf-8") != svg(edges):
        problems.append("docs/include_graph.svg is not what the sources give")
    for p in problems:
        print(p + " (write both again with scripts/include_graph.py --write)")
    if not problems:
        print("include graph: docs are current")
    return 1 if problems else 0


def main(argv):
    mode = argv[0] if argv and argv[0].startswith("--") else "--text"
    rest = argv[1:] if argv and argv[0].startswith("--") else argv
    root = Path(rest[0] if rest else Path(__file__).resolve().parent.parent).resolve()
    if mode == "--check":
        return check(root)
    if mode == "--write":
        return write(root)
    if mode not in ("--text", "--dot", "--svg"):
        sys.exit(__doc__)
    sys.stdout.write({"--text": text, "--dot": dot, "--svg": svg}[mode](folder_edges(root)))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
