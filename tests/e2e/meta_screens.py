"""Pictures of the main screen, a game-1 board, and every meta-game page and
dialog, in both skins and every language the game offers, written as PNGs
under <binary dir>/screens/meta for a person to look at. Checked here: no
text shows a missing key, and the dark skin changes every screen."""
import json
import os
import shutil
import sys
import tempfile
from concurrent.futures import ThreadPoolExecutor

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from lib.e2e import run, seed_store  # noqa: E402

BIN = sys.argv[1]
OUT = os.path.join(os.path.dirname(os.path.abspath(BIN)), "screens", "meta")
LANGUAGES = {"en": 10, "zh-Hans": 6, "zh-Hant": 41, "id": 20, "pt-BR": 28, "ja": 22, "ru": 30}
SKINS = {"bright": 1, "dark": 2}

# The screens in the order a session shows them: (picture name, driver lines
# that bring it up; the picture is taken after them).
SCREENS = [
    ("main", ["open Prefabs/MainScene", "wait 3.6"]),
    ("setting", ["tap btn_setting", "wait 0.5"]),
    ("setting_language", ["tap btn_language", "wait 0.5"]),
    (None, ["back", "frames 2", "back", "frames 2"]),
    ("task", ["open Prefabs/task", "wait 0.6"]),
    ("achive", ["open Prefabs/achive", "wait 0.6"]),
    ("activity", ["open Prefabs/activity", "wait 0.6"]),
    ("activityDialog", ["tap btn_claim", "wait 0.5"]),
    (None, ["tap m_button", "frames 2"]),
    ("skin", ["open Prefabs/skin", "wait 0.6"]),
    ("skinBuy", ["tap skin_2", "wait 0.5"]),
    (None, ["back", "frames 2"]),
    ("shop", ["open Prefabs/shop", "wait 0.6"]),
    # Last: a game opened alone is the running game, whose return button a later back would show.
    ("game1", ["open Prefabs/G001", "wait 1"]),
]


def fail(msg):
    print(f"meta_screens: {msg}", file=sys.stderr)
    sys.exit(1)


def texts_of(node, out):
    if "text" in node:
        out.append(node["text"])
    for child in node["children"]:
        texts_of(child, out)
    return out


def session(skin, language):
    data = tempfile.mkdtemp(prefix="meta_screens.")
    try:
        # A returning player on an ordinary day: a board without the guide, day 1 ready to claim.
        seed_store(data, {"LocalData_SkinID": ("int", SKINS[skin]), "LocalData_LanguageId": ("int", LANGUAGES[language]),
                          "LocalData_InitTime": ("string", "2025-03-01"), "LocalData_Timer": ("string", "2025-03-05"),
                          "LocalData_LastLogin": ("string", "2025-03-05"), "LocalData_SerialLogin": ("int", 1),
                          "LocalData_SignData": ("string", "1,0,0,0,0,0,0"), "LocalData_guide_game01": ("int", 1),
                          "LocalData_guide_game0102": ("int", 1), "LocalData_Diamond": ("int", 1250)})
        script = []
        for name, lines in SCREENS:
            script += lines
            if name:
                script += [f"screenshot {OUT}/{skin}_{language}_{name}.png", "tree"]
        rc, lines, err = run(BIN, data, "\n".join(script) + "\n", "--bare", clock="2025-03-05 10:00:00", timeout=120)
        if rc != 0:
            fail(f"{skin} {language}: exit status {rc}\n{err[-3000:]}")
        shown = [n for n, _ in SCREENS if n]
        for name, tree in zip(shown, lines):
            missing = [t for t in texts_of(json.loads(tree), []) if t.startswith("ERROR NO")]
            if missing:
                fail(f"{skin} {language} {name}: missing texts {missing}")
    finally:
        shutil.rmtree(data, True)


os.makedirs(OUT, exist_ok=True)
with ThreadPoolExecutor(max_workers=min(4, os.cpu_count() or 1)) as pool:
    list(pool.map(lambda c: session(*c), [(skin, language) for language in LANGUAGES for skin in SKINS]))
for name, _ in SCREENS:
    if not name:
        continue
    bright, dark = (open(f"{OUT}/{skin}_en_{name}.png", "rb").read() for skin in SKINS)
    if bright == dark:
        fail(f"{name}: the dark skin shows the same picture as the bright one")
print(f"meta_screens: ok, pictures in {OUT}")
