#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 DORVIKEL developers <developers@dorvikel.org>
# SPDX-License-Identifier: GPL-3.0-or-later
"""Every relative link and picture in the Markdown pages under DIR leads to a file that is
there, and a link's #part to a heading of that page: run on the source tree and on the
installed documentation, whose README a user opens beside its pages."""
import pathlib
import re
import sys

LINK = re.compile(r"!?\[[^\]]*\]\(([^)\s]+)\)")


def anchors(page: pathlib.Path) -> set[str]:
    # The names GitHub and most readers give headings: lower case, spaces as '-', other
    # punctuation dropped.
    names = set()
    for line in page.read_text(encoding="utf-8").splitlines():
        if line.startswith("#"):
            title = line.lstrip("#").strip().lower()
            names.add(re.sub(r"[^\w\- ]", "", title).replace(" ", "-"))
    return names


def main(root: pathlib.Path) -> int:
    faults = []
    pages = sorted(root.glob("*.md")) + sorted(root.glob("docs/*.md"))
    if not pages:
        faults.append(f"{root}: no Markdown pages")
    for page in pages:
        for number, line in enumerate(page.read_text(encoding="utf-8").splitlines(), 1):
            for target in LINK.findall(line):
                if re.match(r"^[a-z]+:", target):
                    continue
                path, _, anchor = target.partition("#")
                linked = (page.parent / path) if path else page
                if not linked.is_file():
                    faults.append(f"{page}:{number}: {target}: no such file")
                elif anchor and linked.suffix == ".md" and anchor not in anchors(linked):
                    faults.append(f"{page}:{number}: {target}: no such heading")
    for fault in faults:
        print(f"doc links: {fault}", file=sys.stderr)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main(pathlib.Path(sys.argv[1])))
