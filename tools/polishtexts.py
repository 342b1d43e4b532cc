#!/usr/bin/env python3
"""Lists the Polish texts in the program's sources that reach the user untranslated.

A string literal holding a letter only Polish has among the program's languages
must stand inside a translation call (tr, QCoreApplication::translate, the
catalogue's LoadStrOfText, ...), or its line must say why it stays as written
with a comment "// untranslated: <why>" (SQL values, texts stored in the
database, names in files that peers read, keys compared with stored text).
A line's comment covers the literals of the statement that ends on it; a
table whose texts are translated where they are shown sits between the lines
"// untranslated from here: <why>" and "// untranslated to here".

usage: polishtexts.py <source folder>    exit 1 and a list when any is found
"""

import pathlib
import re
import sys

POLISH = re.compile("[ąćęłńóśźżĄĆĘŁŃÓŚŹŻ]")
# The functions that translate the text they are given, one a line.
TRANSLATING = [
    "tr",
    "translate",
    "QT_TR_NOOP",
    "QT_TRANSLATE_NOOP",
    "QT_TR_N_NOOP",
    "LoadStrOfText",
    "VerdictWord",
    "LoadStringOrDefault",
]
CALLS = re.compile(r"\b(" + "|".join(TRANSLATING) + r")\s*\($")
MARK = "untranslated:"
LITERAL = re.compile(r'(?:u8|u|L)?"(?:[^"\\\n]|\\.)*"')


def code_of(text):
    """The text with comments blanked, keeping offsets and line breaks."""
    out = []
    i, n = 0, len(text)
    while i < n:
        c = text[i]
        if text.startswith("//", i):
            j = text.find("\n", i)
            j = n if j < 0 else j
            out.append(" " * (j - i))
            i = j
        elif text.startswith("/*", i):
            j = text.find("*/", i + 2)
            j = n if j < 0 else j + 2
            out.append(re.sub(r"[^\n]", " ", text[i:j]))
            i = j
        elif c == '"' or (c == "R" and text.startswith('R"', i)):
            if c == "R":
                m = re.match(r'R"([^(]*)\(', text[i:])
                end = text.find(")" + m.group(1) + '"', i) if m else -1
                j = n if end < 0 else end + len(m.group(1)) + 2
            else:
                m = LITERAL.match(text, i)
                j = m.end() if m else i + 1
            out.append(text[i:j])
            i = j
        elif c == "'":
            m = re.match(r"'(?:[^'\\\n]|\\.)*'", text[i:])
            j = i + (m.end() if m else 1)
            out.append(text[i:j])
            i = j
        else:
            out.append(c)
            i += 1
    return "".join(out)


def blanked(code):
    """The code with the insides of its literals blanked: a ';' or '(' in a text ends or opens nothing."""

    def blank(m):
        t = m.group(0)
        q = t.index(t[-1])
        return t[: q + 1] + re.sub(r"[^\n]", " ", t[q + 1 : -1]) + t[-1]

    return re.sub(LITERAL.pattern + r"|'(?:[^'\\\n]|\\.)*'", blank, code)


def inside_call(code, start):
    """Whether the literal at start stands in an open translation call."""
    depth = 0
    i = start - 1
    stop = max(0, start - 4000)
    while i >= stop:
        c = code[i]
        if c == ")":
            depth += 1
        elif c == "(":
            if depth == 0:
                if CALLS.search(code[max(0, i - 40) : i + 1]):
                    return True
            else:
                depth -= 1
        elif c in ";{}" and depth == 0:
            return False
        i -= 1
    return False


def marked(lines, bare, end):
    """Whether the statement holding the literal ends on a line marked as untranslated."""
    line = bare.count("\n", 0, end)
    bare_lines = bare.split("\n")
    for k in range(line, min(line + 8, len(lines))):
        if MARK in lines[k]:
            return True
        if re.search(r"[;{}]\s*$", bare_lines[k]):
            return False
    return False


def blocks(lines):
    """The line numbers (0-based) inside the file's untranslated blocks."""
    inside, start = set(), None
    for k, line in enumerate(lines):
        if "untranslated from here:" in line:
            start = k
        elif "untranslated to here" in line and start is not None:
            inside.update(range(start, k + 1))
            start = None
    return inside


def main():
    root = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else "src")
    found = []
    for path in sorted(root.rglob("*")):
        if path.suffix not in (".cpp", ".h"):
            continue
        text = path.read_text(encoding="utf-8")
        code = code_of(text)
        bare = blanked(code)
        lines = text.split("\n")
        exempt = blocks(lines)
        for m in LITERAL.finditer(code):
            if not POLISH.search(m.group(0)):
                continue
            line = code.count("\n", 0, m.start()) + 1
            if line - 1 in exempt or inside_call(bare, m.start()) or marked(lines, bare, m.end()):
                continue
            found.append(f"{path}:{line}: {m.group(0)[:90]}")
    for entry in found:
        print(entry)
    if found:
        print(f"{len(found)} Polish texts outside the translations", file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
