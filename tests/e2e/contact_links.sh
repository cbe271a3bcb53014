#!/bin/bash
# The main screen's mail and social buttons against the links settings
# (assets/settings/links.json): the shipped file shows both and the mail
# button opens a mail to the support address; a missing or malformed file
# hides both (a mail with no recipient used to open); a support address that
# is not a plain address (one that would add a recipient or a header to the
# link) hides the mail button and keeps the social one. Each case runs on a
# copy of the assets whose settings folder holds that links file.
set -euo pipefail
exec python3 - "$1" "$(dirname "$0")" <<'PY'
import json, os, sys
sys.path.insert(0, sys.argv[2])
from lib.e2e import has_node, run, temp_data

binary = os.path.abspath(sys.argv[1])
assets = os.path.join(os.path.dirname(binary), "assets")
MAIL = "openURL mailto:support@tesseldrop.app?subject=Tessel%20Drop"
SOCIAL = "openURL https://www.facebook.com/TesselDrop"

# name, links.json text (None: no file), mail shown, social shown, log line
CASES = [
    ("shipped file", open(f"{assets}/settings/links.json").read(), True, True, None),
    ("no file", None, False, False, "the mail button is hidden"),
    ("malformed file", '{"supportMail": "support@tesseldrop.app",', False, False, "the social button is hidden"),
    ("support address with a header", '{"supportMail": "a@b.c?cc=x@y.z", '
     '"socialPage": "https://www.facebook.com/TesselDrop"}', False, True, "is not a plain mail address"),
]


def assets_with(links):
    """A copy of the assets (links to the real folders) with its own settings folder."""
    root = temp_data("td-links-")
    for entry in os.listdir(assets):
        if entry != "settings":
            os.symlink(f"{assets}/{entry}", f"{root}/{entry}")
    os.mkdir(f"{root}/settings")
    for entry in os.listdir(f"{assets}/settings"):
        if entry != "links.json":
            os.symlink(f"{assets}/settings/{entry}", f"{root}/settings/{entry}")
    if links is not None:
        with open(f"{root}/settings/links.json", "w") as f:
            f.write(links)
    return root


failures = []
for name, links, mail, social, line in CASES:
    # The first tap after the start only settles the screen; the second one counts.
    taps = "".join(f"tap {b}\nwait 1\ntap {b}\nwait 1\n" for b, shown in (("btn_mail", mail), ("btn_social", social))
                   if shown)
    rc, out, err = run(binary, temp_data("td-links-data-"),
                       "open Prefabs/MainScene\nwait 3\ntree m_img_buttons\n" + taps + "quit\n",
                       "--bare", "--assets", assets_with(links))
    if rc != 0 or len(out) != 1:
        failures.append(f"{name}: exit status {rc}, {len(out)} output lines; stderr ends {err.strip()[-300:]!r}")
        continue
    row = json.loads(out[0])
    if has_node(row, "btn_mail") != mail or has_node(row, "btn_social") != social:
        failures.append(f"{name}: mail button shown {has_node(row, 'btn_mail')}, social {has_node(row, 'btn_social')}")
    if (MAIL in err) != mail or (SOCIAL in err) != social or ("mailto:?" in err):
        failures.append(f"{name}: links opened: {[l for l in err.splitlines() if 'openURL' in l]}")
    if line and line not in err:
        failures.append(f"{name}: no log line {line!r}; stderr: {err.strip()[-300:]!r}")
if failures:
    sys.exit("contact_links:\n  " + "\n  ".join(failures))
print(f"contact_links: ok ({len(CASES)} cases)")
PY
