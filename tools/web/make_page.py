#!/usr/bin/env python3
"""Writes the browser build's page and web app manifest:
- index.unstamped.html from web/index.html (tools/web/stamp_version.py
  makes index.html of it), with the page's own texts (the "already
  open in another tab" and "browser too old" messages) from the text table in every language, for
  the page to pick the browser's;
- manifest.webmanifest: the game's name and short name (English, with the
  other languages as translations), the icons, standalone and portrait, and
  the start screen's colours from the palette (the first skin, a new
  player's).

Usage: make_page.py TABLE PALETTE TEMPLATE OUT_DIR
"""
import json
import os
import sys

PAGE_KEYS = ["TXT_NO_76010", "TXT_NO_76012"]
NAME_KEY, DESCRIPTION_KEY = "TXT_NO_10001", "TXT_NO_71011"
# The text table's columns by the language tags a browser reports.
COLUMN_TAGS = {"L_EN": "en", "L_ZH_CN": "zh-Hans", "L_ZH_TW": "zh-Hant", "L_ID": "id", "L_HI": "hi",
               "L_PT": "pt", "L_JP": "ja", "L_RU": "ru"}
ICONS = [("icon-192.png", 192, "any"), ("icon-512.png", 512, "any"),
         ("icon-maskable-192.png", 192, "maskable"), ("icon-maskable-512.png", 512, "maskable")]


def by_language(rows, key):
    return {tag: rows[key][col] for col, tag in COLUMN_TAGS.items()}


def plain(texts):
    """Texts without the table's zero-width phrase breaks, for places that lay out no lines of ours
    (an install dialog's name and description)."""
    return {tag: text.replace("\u200b", "") for tag, text in texts.items()}


def manifest(rows, palette):
    name, description = plain(by_language(rows, NAME_KEY)), plain(by_language(rows, DESCRIPTION_KEY))
    start = palette["skins"][0]
    return {
        "id": "./",
        "name": name["en"],
        "short_name": name["en"],
        "description": description["en"],
        "lang": "en",
        "dir": "ltr",
        "start_url": "./",
        "scope": "./",
        "display": "standalone",
        "orientation": "portrait",
        "background_color": start["background"],
        "theme_color": start["background"],
        "categories": ["games"],
        "icons": [{"src": src, "sizes": f"{px}x{px}", "type": "image/png", "purpose": purpose}
                  for src, px, purpose in ICONS],
        "translations": {tag: {"name": name[tag], "short_name": name[tag], "description": description[tag]}
                         for tag in COLUMN_TAGS.values() if tag != "en"},
    }


def main():
    if len(sys.argv) != 5:
        sys.exit(__doc__)
    table, palette_file, template, out_dir = sys.argv[1:]
    with open(table, encoding="utf-8") as f:
        rows = {r["ID"]: r for r in json.load(f)}
    with open(palette_file, encoding="utf-8") as f:
        palette = json.load(f)
    with open(template, encoding="utf-8") as f:
        page = f.read()
    texts = {key: by_language(rows, key) for key in PAGE_KEYS}
    page = page.replace("/*@TEXTS@*/{}", json.dumps(texts, ensure_ascii=False))
    page = page.replace("@BACKGROUND@", palette["skins"][0]["background"])
    with open(os.path.join(out_dir, "index.unstamped.html"), "w", encoding="utf-8") as f:
        f.write(page)
    with open(os.path.join(out_dir, "manifest.webmanifest"), "w", encoding="utf-8") as f:
        json.dump(manifest(rows, palette), f, ensure_ascii=False, indent=2)
        f.write("\n")


if __name__ == "__main__":
    main()
