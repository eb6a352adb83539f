#!/usr/bin/env python3
"""Lists the words of the texts a user reads that a word list does not know, the way a reader sees them.

Reads the string literals of src/ and app/ (comments skipped, escapes decoded, the accelerator markers
"&" removed, "&&" kept as "&"), the help pages of data/Help and data/HTML (tags and entities removed)
and the list sources of tools/lists, splits them into words and prints every word that neither the
word list (/usr/share/dict/words, package wamerican) nor tools/spell_scan_terms.txt (mathematical
terms, names, units) holds, with the places it stands. Words with a digit, an underscore or an inner
capital (identifiers, object names, ini keys) are left out. The output is for review by hand.

  tools/spell_scan.py [--german] [--min-length N] [--skip PREFIXES]

--german lists only words that look German (umlauts, ß, or a common German word), in every text;
--skip leaves out paths that begin with one of the given prefixes (comma-separated); by default the
English-German terms lists and the biographies, which are German or quote titles by design.
"""
import argparse
import collections
import html
import os
import re
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))

GERMAN_WORDS = {
    "und", "oder", "nicht", "datei", "fehler", "seite", "ist", "der", "die", "das", "ein", "eine", "einen",
    "mit", "für", "von", "zu", "zum", "zur", "auf", "bei", "wird", "werden", "kann", "keine", "kein",
    "bitte", "ausblenden", "einblenden", "zahlen", "zahl", "schließen", "abbrechen", "speichern", "laden",
    "öffnen", "drucken", "hilfe", "beenden", "eingabe", "ausgabe", "wert", "werte", "funktion",
    "gleichung", "punkt", "punkte", "gerade", "kreis", "ebene", "kugel", "fläche", "winkel", "seiten",
    "nur", "noch", "schon", "auch", "aber", "wenn", "dann", "sind", "hat", "haben", "nach", "vor",
    "über", "unter", "zwischen", "sie", "wir", "ich", "es", "den", "dem", "des", "im", "am", "vom",
    "uneigentlicher", "kegelschnitt", "zahlenstrahl", "römische", "verteilung", "hypergeometrische",
    "ungültig", "ungültige", "falsch", "richtig", "beispiel", "ergebnis", "berechnen", "berechnung",
    "löschen", "neu", "alle", "alles", "nein", "ja", "abbruch", "fertig", "weiter", "zurück", "gefunden",
    "fehlerhaft", "vorhanden", "existiert", "defekt", "fehlt", "ungleich", "gleich", "größer", "kleiner",
}

# The English-German terms lists are German by design, the biographies quote titles in their languages.
DEFAULT_SKIP = "tools/lists/English.ems,tools/lists/German.ems,data/HTML"


def cpp_literals(text):
    """Yields (line, literal text) of every string literal outside comments and character literals."""
    i, n, line = 0, len(text), 1
    while i < n:
        c = text[i]
        if c == "\n":
            line += 1
            i += 1
        elif text.startswith("//", i):
            j = text.find("\n", i)
            i = n if j < 0 else j
        elif text.startswith("/*", i):
            j = text.find("*/", i + 2)
            j = n if j < 0 else j + 2
            line += text.count("\n", i, j)
            i = j
        elif c == "'" and not (i > 1 and text[i - 1].isdigit() and text[i - 2] != "u"):  # not 1'000
            j = i + 1
            while j < n and text[j] != "'":
                j += 2 if text[j] == "\\" else 1
            i = j + 1
        elif c == "R" and text.startswith('R"', i) and not (i > 0 and text[i - 1].isalnum() and text[i - 1] not in "u8UL"):
            k = text.find("(", i + 2)
            delim = text[i + 2:k]
            end = text.find(")" + delim + '"', k)
            yield line, text[k + 1:end]
            line += text.count("\n", i, end)
            i = end + len(delim) + 2
        elif c == '"':
            j = i + 1
            buf = []
            while j < n and text[j] != '"':
                if text[j] == "\\":
                    e = text[j + 1]
                    if e in "nrt":
                        buf.append(" ")
                        j += 2
                    elif e == "u":
                        buf.append(chr(int(text[j + 2:j + 6], 16)))
                        j += 6
                    elif e == "x":
                        m = re.match(r"[0-9a-fA-F]+", text[j + 2:])
                        buf.append(chr(int(m.group(0), 16)) if m else "")
                        j += 2 + (len(m.group(0)) if m else 0)
                    elif e in "01234567":
                        m = re.match(r"[0-7]{1,3}", text[j + 1:])
                        buf.append(chr(int(m.group(0), 8)))
                        j += 1 + len(m.group(0))
                    else:
                        buf.append(e)
                        j += 2
                else:
                    buf.append(text[j])
                    j += 1
            yield line, "".join(buf)
            i = j + 1
        else:
            i += 1


def reader_text(s):
    """The text as a reader sees it: "&&" is one "&", a lone "&" marks the accelerator and vanishes."""
    return s.replace("&&", "\0").replace("&", "").replace("\0", "&")


def html_text(raw):
    out = []
    for lineno, l in enumerate(raw.splitlines(), 1):
        l = re.sub(r"<[^>]*>", " ", l)
        out.append((lineno, html.unescape(l)))
    return out


WORD = re.compile(r"[A-Za-zÀ-ÖØ-öø-ÿ]+(?:'[A-Za-z]+)?")


def words_of(s):
    for m in WORD.finditer(s):
        w = m.group(0)
        start, end = m.start(), m.end()
        before = s[start - 1] if start > 0 else " "
        after = s[end] if end < len(s) else " "
        if before.isdigit() or after.isdigit() or before == "_" or after == "_":
            continue
        if re.search(r"[a-zß-ÿ][A-ZÀ-Þ]", w):
            continue
        yield w


def sources():
    """Yields (path, line, text) of every text a user may read."""
    for top in ("src", "app"):
        for dirpath, _, files in os.walk(os.path.join(ROOT, top)):
            for f in sorted(files):
                if f.endswith((".cpp", ".h")):
                    p = os.path.join(dirpath, f)
                    with open(p, encoding="utf-8") as fh:
                        for line, lit in cpp_literals(fh.read()):
                            yield os.path.relpath(p, ROOT), line, reader_text(lit)
    for top in ("data/Help", "data/HTML"):
        for dirpath, _, files in os.walk(os.path.join(ROOT, top)):
            for f in sorted(files):
                if f.endswith((".htm", ".html")):
                    p = os.path.join(dirpath, f)
                    with open(p, encoding="utf-8", errors="replace") as fh:
                        for line, t in html_text(fh.read()):
                            yield os.path.relpath(p, ROOT), line, t
    lists = os.path.join(ROOT, "tools/lists")
    for f in sorted(os.listdir(lists)):
        if f.endswith(".py"):
            continue
        p = os.path.join(lists, f)
        with open(p, encoding="utf-8", errors="replace") as fh:
            for line, t in enumerate(fh.read().splitlines(), 1):
                yield os.path.relpath(p, ROOT), line, t
    readme = os.path.join(ROOT, "README.md")
    with open(readme, encoding="utf-8") as fh:
        for line, t in enumerate(fh.read().splitlines(), 1):
            yield "README.md", line, t


def load_words(path):
    if not os.path.exists(path):
        return set()
    with open(path, encoding="utf-8", errors="replace") as fh:
        return {l.strip() for l in fh if l.strip() and not l.startswith("#")}


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--german", action="store_true")
    ap.add_argument("--min-length", type=int, default=3)
    ap.add_argument("--skip", default=DEFAULT_SKIP, help="comma-separated path prefixes to leave out")
    args = ap.parse_args()
    skips = tuple(s for s in args.skip.split(",") if s)

    dictionary = load_words("/usr/share/dict/words")
    if not dictionary and not args.german:
        sys.exit("no word list: apt-get install wamerican")
    terms = load_words(os.path.join(ROOT, "tools/spell_scan_terms.txt"))
    known = {w.lower() for w in dictionary | terms}
    exact = dictionary | terms

    found = collections.defaultdict(list)
    for path, line, text in sources():
        if skips and path.startswith(skips):
            continue
        for w in words_of(text):
            low = w.lower()
            if args.german:
                if re.search(r"[äöüÄÖÜß]", w) or low in GERMAN_WORDS:
                    found[w].append(f"{path}:{line}")
                continue
            if len(w) < args.min_length:
                continue
            base = low[:-2] if low.endswith("'s") else low
            if base in known or w in exact or base.rstrip("s") in known:
                continue
            found[w].append(f"{path}:{line}")
    for w in sorted(found, key=lambda k: (k.lower(), k)):
        places = found[w]
        print(f"{w}\t{len(places)}\t{' '.join(places[:4])}{' …' if len(places) > 4 else ''}")


if __name__ == "__main__":
    main()
