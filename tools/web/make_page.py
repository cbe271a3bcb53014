#!/usr/bin/env python3
"""Writes the browser build's page, index.html, from web/index.html: the
page's own texts (the "already open in another tab" message) come from the
text table, in every language, for the page to pick the browser's.

Usage: make_page.py TABLE TEMPLATE OUT
"""
import json
import sys

PAGE_KEYS = ["TXT_NO_76010"]
# The text table's columns by the language tags a browser reports.
COLUMN_TAGS = {"L_EN": "en", "L_ZH_CN": "zh-Hans", "L_ZH_TW": "zh-Hant", "L_ID": "id", "L_HI": "hi",
               "L_PT": "pt", "L_JP": "ja", "L_RU": "ru"}


def page_texts(table):
    with open(table, encoding="utf-8") as f:
        rows = {r["ID"]: r for r in json.load(f)}
    return {key: {tag: rows[key][col] for col, tag in COLUMN_TAGS.items()} for key in PAGE_KEYS}


def main():
    if len(sys.argv) != 4:
        sys.exit(__doc__)
    table, template, out = sys.argv[1:]
    with open(template, encoding="utf-8") as f:
        page = f.read()
    texts = json.dumps(page_texts(table), ensure_ascii=False)
    page = page.replace("/*@TEXTS@*/{}", texts)
    with open(out, "w", encoding="utf-8") as f:
        f.write(page)


if __name__ == "__main__":
    main()
