#!/usr/bin/env python3
"""Writes the fuzz targets' seed corpora (fuzz/corpus/fuzz_<what>/) from the shipped content and
from the saves the play scripts leave behind: make_corpus.py [BUILD_DIR] (default build/, which
must hold the game). A few tens of small files per target: the fuzzer finds the rest."""

import base64
import hashlib
import json
import shutil
import sqlite3
import subprocess
import sys
import tempfile
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
ASSETS = ROOT / "assets"
CORPUS = ROOT / "fuzz" / "corpus"
MOST_PER_TARGET = 40
# Larger inputs only slow the fuzzer down.
MOST_BOOK_BYTES = 12000
# Deep enough to overflow the stack of anything that follows the nesting by recursion.
DEEP_LEVELS = 50000
DEEP = "[" * DEEP_LEVELS + "]" * DEEP_LEVELS
SAVE_KEY_NAME = "PlayerSave"


def compact(value):
    return json.dumps(value, ensure_ascii=False, separators=(",", ":"))


def write(target, texts, deep=False):
    """With `deep`, the target reads JSON and gets a text nested far too deep besides."""
    folder = CORPUS / target
    shutil.rmtree(folder, ignore_errors=True)
    folder.mkdir(parents=True)
    seen = []
    for text in texts:
        data = text if isinstance(text, bytes) else str(text).encode()
        if data not in seen:
            seen.append(data)
    for data in seen[:MOST_PER_TARGET] + ([DEEP.encode()] if deep else []):
        # Named by content, so that a rerun over unchanged content changes nothing.
        (folder / hashlib.sha1(data).hexdigest()[:16]).write_bytes(data)


def database():
    return json.loads((ASSETS / "DataBase" / "DataBaseID.json").read_text(encoding="utf-8"))


def field_values(db, fields, per_field=MOST_PER_TARGET):
    """The distinct texts of the fields, at most `per_field` of each, so that every field has
    its seeds."""
    values = []
    for field in fields:
        found = []
        for rows in db.values():
            for row in rows:
                if row.get(field) and row[field] not in found:
                    found.append(row[field])
        values += found[:per_field]
    return values


def database_slices(db):
    """Small databases: a couple of rows of every list at a time, and every list empty."""
    slices = [{name: [] for name in db}]
    for start in range(0, 12, 2):
        slices.append({name: rows[start:start + 2] for name, rows in db.items()})
    return [compact(piece) for piece in slices]


def saves(build):
    """The stored save text of each play script, played headless in a fresh data folder, and
    its record JSON as the game's own tool decrypts it."""
    game = build / "app" / "quillmere"
    tool = build / "tools" / "quillmere-tool"
    texts, records = [], []
    for script in sorted((ROOT / "tests" / "scripts").glob("*.txt")):
        with tempfile.TemporaryDirectory() as folder:
            subprocess.run([str(game), "--headless", "--seed", "7", "--script", str(script),
                            "--data-dir", folder], cwd=build, capture_output=True, check=False)
            for file in Path(folder).rglob("*"):
                texts += stored_saves(file)
            shown = subprocess.run([str(tool), "save", "show", "--data-dir", folder],
                                   capture_output=True, text=True, check=False)
            if shown.returncode == 0:
                records.append(shown.stdout.strip())
    return texts, records


def stored_saves(file):
    if not file.is_file():
        return []
    try:
        with sqlite3.connect(f"file:{file}?mode=ro", uri=True) as prefs:
            return [row[0] for row in prefs.execute("SELECT value FROM prefs WHERE key = ?",
                                                    (SAVE_KEY_NAME,))]
    except sqlite3.DatabaseError:
        return []


def art_books():
    """Each monster's own file, and one book per other file with its first pictures; each
    carries the shared palettes so that it reads on its own."""
    palettes = {}
    books = []
    for file in sorted((ASSETS / "Art").rglob("*.json")):
        book = json.loads(file.read_text(encoding="utf-8"))
        palettes.update(book.get("palettes", {}))
        books.append(book)
    pieces = []
    for book in books:
        pictures = book.get("pictures", [])
        if "monster" in book:
            pieces.append({"palettes": palettes, **book})
        else:
            pieces += [{"palettes": palettes, "pictures": [picture]} for picture in pictures[:3]]
    texts = [compact(piece) for piece in pieces]
    return [text for text in texts if len(text.encode()) <= MOST_BOOK_BYTES]


def main():
    build = Path(sys.argv[1]).resolve() if len(sys.argv) > 1 else ROOT / "build"
    db = database()
    save_texts, records = saves(build)
    if not save_texts or not records:
        sys.exit(f"no play script left a save in {build}: build the game first")
    lines = [line for text in save_texts for line in text.splitlines()[1:] if line]
    descriptions = field_values(db, ["Name", "Description", "GetMethod"])

    write("fuzz_save_text", save_texts, deep=True)
    write("fuzz_save_record", records, deep=True)
    write("fuzz_base64", lines[:20] + [base64.b64encode(t.encode()).decode() for t in descriptions[:20]])
    # The first byte is the piece size; a name from CJK Extension B needs a surrogate pair.
    write("fuzz_utf8", [b"\x71" + t.encode() for t in records[:5] + descriptions[:30]] +
          [b"\x00" + "𠀀乙".encode()])
    write("fuzz_numbers", field_values(db, ["ID", "Status", "Type", "MaxLevel", "Energy", "Level",
                                            "StarCondition", "Condition", "AfterProfession",
                                            "Profession", "Skill"], 3) +
          [row["Value"] for row in db["ProfessionDB"][:3] + db["SkillDB"][:3]])
    write("fuzz_price", field_values(db, ["Price"]))
    write("fuzz_attributes", field_values(db, ["Base", "Upgrade", "Normal", "Elite", "Boss"], 6))
    write("fuzz_upgrade_price", field_values(db, ["UpgradePrice"]))
    write("fuzz_rewards", [row["Value"] for row in db["AdventureDB"]])
    write("fuzz_enemy_waves", field_values(db, ["Enemys"]))
    write("fuzz_database", database_slices(db), deep=True)
    write("fuzz_look_text", [f.read_text(encoding="utf-8")
                             for f in sorted((ASSETS / "CompanionJSON").glob("*.json"))], deep=True)
    write("fuzz_art_book", art_books(), deep=True)
    write("fuzz_sound_recipe", [compact(json.loads(f.read_text(encoding="utf-8")))
                                for f in sorted((ASSETS / "Sound").glob("*.json"))], deep=True)


if __name__ == "__main__":
    main()
