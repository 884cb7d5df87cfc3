#!/usr/bin/env python3
"""Every text of the window is translated into every language, and nothing else is there.

check_translations.py LUPDATE SOURCE_ROOT TS_FILE...

For each .ts file: every message has a translation (no "unfinished", "vanished" or "obsolete"
mark, no empty text, every plural form filled) that keeps the source's %1 ... %9 and no
other; and the file holds exactly the texts lupdate finds in the code and in the core's list of
messages now, so a text added to the window or a message added to the core without a
translation fails here.
"""
import os
import re
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET

PLACEHOLDER = re.compile(r"%(\d)")


def messages(path):
    root = ET.parse(path).getroot()
    for context in root.findall("context"):
        name = context.findtext("name")
        for message in context.findall("message"):
            yield name, message


def problems_of(path):
    found = []
    root = ET.parse(path).getroot()
    language = os.path.basename(path).rsplit("_", 1)[-1].split(".")[0]
    if not (root.get("language") or "").startswith(language):
        found.append(f"{path}: language attribute {root.get('language')!r} is not {language!r}")
    for context, message in messages(path):
        source = message.findtext("source") or ""
        where = f"{os.path.basename(path)}: {context}: {source!r}"
        translation = message.find("translation")
        if translation is None:
            found.append(f"{where}: no translation")
            continue
        kind = translation.get("type")
        if kind:
            found.append(f"{where}: marked {kind}")
        forms = [f.text or "" for f in translation.findall("numerusform")] if message.get("numerus") == "yes" else [translation.text or ""]
        for text in forms:
            if not text.strip():
                found.append(f"{where}: empty translation")
            elif sorted(set(PLACEHOLDER.findall(text))) != sorted(set(PLACEHOLDER.findall(source))):
                found.append(f"{where}: placeholders differ in {text!r}")
    return found


def texts_in_code(lupdate, root):
    with tempfile.TemporaryDirectory() as folder:
        ts = os.path.join(folder, "now_de.ts")
        # The core's messages: their list, where SWATCHCRAFT_TEXT stands for QT_TRANSLATE_NOOP.
        subprocess.run([lupdate, "-silent", "-locations", "none", "-I", root,
                        "-tr-function-alias", "QT_TRANSLATE_NOOP+=SWATCHCRAFT_TEXT",
                        os.path.join(root, "app"), os.path.join(root, "grid"),
                        os.path.join(root, "messages", "include", "messages", "message_list.def"), "-ts", ts],
                       check=True, stdout=subprocess.DEVNULL)
        return {(context, message.findtext("source")) for context, message in messages(ts)}


def main():
    lupdate, root, *ts_files = sys.argv[1:]
    if not ts_files:
        print("no .ts files given")
        return 1
    wanted = texts_in_code(lupdate, root)
    if not wanted:
        print("lupdate found no texts in the code")
        return 1
    failures = []
    for path in ts_files:
        failures += problems_of(path)
        held = {(context, message.findtext("source")) for context, message in messages(path)}
        failures += [f"{os.path.basename(path)}: not in the file: {c}: {s!r}" for c, s in sorted(wanted - held)]
        failures += [f"{os.path.basename(path)}: no longer in the code: {c}: {s!r}" for c, s in sorted(held - wanted)]
    for failure in failures:
        print(failure)
    print(f"{len(ts_files)} files, {len(wanted)} texts each, {len(failures)} problems")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
