#!/usr/bin/env python3
"""check_layers.py on scratch trees: a small sound tree passes, and each kind
of violation, added to it alone, fails with the offending file named."""
import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

CHECK = Path(__file__).resolve().parent / "check_layers.py"

# A tree that keeps every rule: an engine module using another, a model on
# the core and the node handle, a screen on its model and the kit, the hub on
# a game.
SOUND = {
    "engine/core/Log.h": "#pragma once\n",
    "engine/scene/NodeHandle.h": "#pragma once\n",
    "engine/scene/Node.h": '#pragma once\n#include "engine/core/Log.h"\n',
    "src/GameManager/GM.h": '#pragma once\n#include "engine/core/Log.h"\n',
    "src/ui/Look.h": '#pragma once\n#include <engine/scene/Node.h>\n#include "GameManager/GM.h"\n',
    "src/games/game1/M001.h": '#pragma once\n#include "GameManager/GM.h"\n#include <engine/scene/NodeHandle.h>\n',
    "src/games/game1/G001.cpp": '#include "games/game1/M001.h"\n#include "ui/Look.h"\n',
    "src/shell/GameList.cpp": '#include "games/game1/M001.h"\n#include <vector>\n',
    "src/main.cpp": '#include "shell/GameList.h"\n',
    "src/shell/GameList.h": "#pragma once\n",
}

# (what breaks, the files added or replaced, a text the report must hold)
VIOLATIONS = [
    ("engine includes game code", {"engine/core/Log.h": '#pragma once\n#include "GameManager/GM.h"\n'},
     "engine/core/Log.h: engine code includes game code"),
    ("engine modules in a circle", {"engine/core/Log.h": '#pragma once\n#include "engine/scene/NodeHandle.h"\n',
                                    "engine/scene/NodeHandle.h": '#pragma once\n#include "engine/core/Log.h"\n'},
     "engine modules include each other in a circle"),
    ("a model includes a scene header in angle brackets",
     {"src/games/game1/M001.h": '#pragma once\n#include <engine/scene/Node.h>\n'},
     "src/games/game1/M001.h -> engine/scene/Node.h"),
    ("a model file named M<digits>_* includes a view",
     {"src/games/game1/M001_rules.cpp": '#include "games/game1/G001.h"\n', "src/games/game1/G001.h": "#pragma once\n"},
     "src/games/game1/M001_rules.cpp -> src/games/game1/G001.h"),
    ("a model reaches the kit through a header of its own game",
     {"src/games/game1/M001.h": '#pragma once\n#include "Board.h"\n',
      "src/games/game1/Board.h": '#pragma once\n#include "ui/Look.h"\n'},
     "src/games/game1/M001.h -> src/games/game1/Board.h -> src/ui/Look.h"),
    ("a core service includes the hub", {"src/GameManager/GM.cpp": '#include "shell/GameList.h"\n'},
     "src/GameManager/GM.cpp: includes up the floors, GameManager -> shell"),
    ("a core service includes the hub in angle brackets", {"src/GameManager/GM.cpp": "#include <shell/GameList.h>\n"},
     "src/GameManager/GM.cpp: includes up the floors, GameManager -> shell"),
    ("one game includes another", {"src/games/game2/G002.cpp": '#include "games/game1/M001.h"\n'},
     "src/games/game2/G002.cpp: includes across the floors, games/game2 -> games/game1"),
    ("the kit includes a game", {"src/ui/Look.cpp": '#include "games/game1/M001.h"\n'},
     "src/ui/Look.cpp: includes up the floors, ui -> games/game1"),
    ("a folder with no floor", {"src/extra/Thing.cpp": '#include "GameManager/GM.h"\n'},
     "src/extra: a folder with no floor"),
]


def write(root, files):
    for rel, text in files.items():
        path = root / rel
        path.parent.mkdir(parents=True, exist_ok=True)
        path.write_text(text)


def check(root):
    p = subprocess.run([sys.executable, str(CHECK), str(root)], capture_output=True, text=True)
    return p.returncode, p.stdout


class CheckLayersTest(unittest.TestCase):
    def test_sound_tree_passes(self):
        with tempfile.TemporaryDirectory() as d:
            write(Path(d), SOUND)
            self.assertEqual(check(Path(d)), (0, "layers: ok\n"))

    def test_each_violation_fails_and_is_named(self):
        for what, files, report in VIOLATIONS:
            with self.subTest(what), tempfile.TemporaryDirectory() as d:
                write(Path(d), {**SOUND, **files})
                rc, out = check(Path(d))
                self.assertEqual(rc, 1, out)
                self.assertIn(report, out)

    def test_allowed_include_passes(self):
        with tempfile.TemporaryDirectory() as d:
            write(Path(d), {**SOUND, "src/platform/AdsManager.h": "#pragma once\n",
                            "src/ui/Confirm.cpp": '#include "platform/AdsManager.h"\n'})
            self.assertEqual(check(Path(d))[0], 0)


if __name__ == "__main__":
    unittest.main()
