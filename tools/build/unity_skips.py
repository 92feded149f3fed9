#!/usr/bin/env python3
"""Keeps cmake/UnitySkip.txt, the units that compile alone instead of in a unity batch, and
cmake/UnityNames.txt, the file-local names that keep two units out of one batch.

  unity_skips.py --clashes BUILD_DIR
                                    writes cmake/UnityNames.txt: for every unit, the file-local
                                    names (unnamed namespace, static, namespace-scope const) that
                                    another unit also gives differently; the build renames those
                                    no header uses within the unit and puts no two units sharing
                                    one of the others into the same batch

  unity_skips.py --seed             adds every unit that defines a macro it does not undefine
                                    (it would leak into the next units of its batch)
  unity_skips.py --log BUILD_LOG --build BUILD_DIR
                                    adds the units a failed unity build names in its errors
                                    (the log of `ninja -k 0` in BUILD_DIR, any compiler)

Run from the checkout's root; the list stays sorted, one path per line, relative to the root.
"""
import argparse
import hashlib
import os
import re
import sys

LIST = "cmake/UnitySkip.txt"
NAMES = "cmake/UnityNames.txt"
NAMES_HEADER = """# File-local names that two or more units give differently (a helper in an unnamed namespace,
# a static, a namespace-scope constant): no two units sharing one join the same unity batch.
# Written by tools/build/unity_skips.py --clashes BUILD_DIR; one unit a line: its path relative to the
# checkout's root, a tab, its clashing names joined with ';'. @name: a name no header uses,
# which the batch renames within the unit (a macro around its include); name=key: an alias,
# which units giving the same one (the same key) may share; else a name no two units of a batch
# may share.
"""
HEADER = """# Units that compile alone, outside their target's unity batch: they define a macro they do
# not undefine, or a unity build failed on them for a reason cmake/UnityNames.txt misses (a call
# that another unit's `using namespace` made ambiguous). Kept by tools/build/unity_skips.py; one
# path per line, relative to the checkout's root.
"""
ROOTS = ("src", "tests", "bench", "fuzz", "tools")


def read_list():
    if not os.path.exists(LIST):
        return set()
    with open(LIST, encoding="utf-8") as f:
        return {l.strip() for l in f if l.strip() and not l.startswith("#")}


def write_list(paths):
    with open(LIST, "w", encoding="utf-8") as f:
        f.write(HEADER)
        for p in sorted(paths):
            f.write(p + "\n")


def units():
    for root in ROOTS:
        for d, _, files in os.walk(root):
            for n in files:
                if n.endswith(".cpp"):
                    yield os.path.join(d, n)


DEFINE = re.compile(r"^\s*#\s*define\s+(\w+)", re.M)
UNDEF = re.compile(r"^\s*#\s*undef\s+(\w+)", re.M)


def seed():
    out = set()
    for u in units():
        with open(u, encoding="utf-8", errors="replace") as f:
            text = f.read()
        if set(DEFINE.findall(text)) - set(UNDEF.findall(text)):
            out.add(u)
    return out


DIAG = re.compile(r"^([^:\s]+):\d+:\d+: (?:fatal )?error:")
INCLUDED = re.compile(r"(?:In file included from|^\s+from) ([^:\s]+):\d+")


def from_log(log, root, build):
    root = os.path.abspath(root) + "/"
    build = os.path.abspath(build)

    def norm(p):
        return os.path.normpath(os.path.join(build, p))

    out = set()
    blocks = re.split(r"^FAILED: ", open(log, encoding="utf-8", errors="replace").read(), flags=re.M)[1:]
    for b in blocks:
        m = re.search(r" -c (\S*corv_unity/\S+\.cpp)", b)
        if not m:
            continue
        unity = norm(m.group(1))
        with open(unity, encoding="utf-8") as f:
            batch = [os.path.normpath(os.path.join(os.path.dirname(unity), i))
                     for i in re.findall(r'^#include "([^"]+)"', f.read(), re.M)]
        members = set(batch)
        named = set()
        last_member = None
        for line in b.splitlines():
            inc = INCLUDED.search(line)
            if inc and norm(inc.group(1)) in members:
                last_member = norm(inc.group(1))
            d = DIAG.match(line)
            if not d:
                continue
            if norm(d.group(1)) in members:
                named.add(norm(d.group(1)))
            elif last_member:
                named.add(last_member)
        if not named:
            named = set(batch[1:]) or set(batch)
        for p in named:
            if p.startswith(root):
                out.add(p[len(root):])
            else:
                print("not below the checkout:", p, file=sys.stderr)
    return out


def strip_code(text):
    """Comments, string and character literals and preprocessor lines blanked out."""
    text = re.sub(r'R"(\w*)\((?:.|\n)*?\)\1"', '""', text)
    text = re.sub(r'"(?:\\.|[^"\\\n])*"', '""', text)
    text = re.sub(r"'(?:\\.|[^'\\\n])*'", "''", text)
    text = re.sub(r"//[^\n]*", "", text)
    text = re.sub(r"/\*(?:.|\n)*?\*/", "", text)
    text = re.sub(r"^\s*#(?:[^\n]*\\\n)*[^\n]*", "", text, flags=re.M)
    return text


TYPE_DECL = re.compile(r"\b(?:struct|class|union|enum(?:\s+class)?)\s+(\w+)\s*(?:final\s*)?[:{;]")
ALIAS = re.compile(r"^\s*using\s+(\w+)\s*=")
IDENT_BEFORE = re.compile(r"(\w+)\s*(?:\[[^\]]*\]\s*)?$")


def local_names(text):
    """Names a unit gives at namespace scope with internal linkage (roughly)."""
    text = strip_code(text)
    names = {}  # name -> what an alias stands for (two equal aliases do not clash); None otherwise
    # Stack of scopes: (kind, unnamed) with kind 'ns' or 'other'.
    stack = []
    stmt = ""

    def at_ns():
        return all(k == "ns" for k, _ in stack)

    def in_unnamed():
        return any(u for _, u in stack)

    def declare(st, opening):
        st = st.strip()
        if not st or not at_ns():
            return
        st = re.sub(r"^template\s*<(?:[^<>]|<[^<>]*>)*>\s*", "", st)
        internal = in_unnamed() or re.match(r"(?:static|constexpr|const)\b", st) is not None
        if re.match(r"(?:static_assert|using\s+namespace|extern|friend|typedef|namespace)\b", st):
            return
        t = TYPE_DECL.match(st + (" {" if opening else ";")) if re.match(r"(?:struct|class|union|enum)\b", st) else None
        if t:
            if in_unnamed():
                names[t.group(1)] = None
            return
        a = ALIAS.match(st)
        if a:
            names[a.group(1)] = re.sub(r"\s+", "", st[a.end():])
            return
        if not internal:
            return
        head = st
        for stop in ("=", "{", "("):
            i = head.find(stop)
            if i > 0:
                head = head[:i]
                break
        m = IDENT_BEFORE.search(head)
        # A macro's use (TEST_F(...), BENCHMARK(...)) declares nothing by that name; a
        # declaration has a type before its name.
        if m and re.fullmatch(r"[A-Z][A-Z0-9_]+", m.group(1)) and len(head.split()) == 1:
            return
        if m and m.group(1) not in ("operator", "const", "constexpr", "static", "inline"):
            if "::" not in head.split()[-1] if head.split() else True:
                names[m.group(1)] = None

    i = 0
    n = len(text)
    while i < n:
        c = text[i]
        if c == "{":
            st = stmt.strip()
            ns = re.match(r"^(?:inline\s+)?namespace\b\s*([\w:]*)\s*$", st)
            if ns:
                stack.append(("ns", ns.group(1) == ""))
            else:
                declare(st, True)
                stack.append(("other", False))
            stmt = ""
        elif c == "}":
            if stack:
                stack.pop()
            stmt = ""
        elif c == ";":
            declare(stmt, False)
            stmt = ""
        else:
            stmt += c
        i += 1
    return names


WORD = re.compile(r"[A-Za-z_]\w*")
INCLUDE = re.compile(r'^\s*#\s*include\s*[<"]([^>"]+)[>"]', re.M)
SYSTEM_DIRS = ("/usr/include", "/usr/include/x86_64-linux-gnu", "/usr/include/mono-2.0")


def header_words(build):
    """Every word of the checkout's headers and protocol files, of the headers a build tree
    generated, and of every header outside the checkout that a unit reaches through its
    includes."""
    words = set()
    sources = []
    for root in ROOTS:
        for d, _, files in os.walk(root):
            for n in files:
                path = os.path.join(d, n)
                if n.endswith((".h", ".hpp", ".inc", ".proto")):
                    with open(path, encoding="utf-8", errors="replace") as f:
                        words |= set(WORD.findall(f.read()))
                if n.endswith((".h", ".hpp", ".cpp")):
                    sources.append(path)
    for d, _, files in os.walk(os.path.join(build, "src")):
        for n in files:
            if n.endswith((".h", ".hpp", ".inc")):
                with open(os.path.join(d, n), encoding="utf-8", errors="replace") as f:
                    words |= set(WORD.findall(f.read()))

    def resolve(name, base=None):
        for d in ((base,) if base else ()) + SYSTEM_DIRS:
            p = os.path.join(d, name)
            if os.path.isfile(p):
                return os.path.realpath(p)
        return None

    todo = []
    for path in sources:
        with open(path, encoding="utf-8", errors="replace") as f:
            todo += [p for p in (resolve(h) for h in INCLUDE.findall(f.read())) if p]
    seen = set()
    while todo:
        path = todo.pop()
        if path in seen:
            continue
        seen.add(path)
        with open(path, encoding="utf-8", errors="replace") as f:
            text = f.read()
        words |= set(WORD.findall(text))
        todo += [p for p in (resolve(h, os.path.dirname(path)) for h in INCLUDE.findall(text)) if p and p not in seen]
    return words


MACRO_CALL = re.compile(r"\b[A-Z][A-Z0-9_]*\s*\(")


def macro_argument_words(text):
    """The words inside the arguments of the calls of all-capitals macros (TEST_F, EXPECT_EQ,
    CORV_TYPE...): a macro may turn an argument into text (a test's name, a failure message),
    so a name there keeps its spelling."""
    text = strip_code(text)
    words = set()
    for m in MACRO_CALL.finditer(text):
        depth, i = 1, m.end()
        while i < len(text) and depth:
            depth += {"(": 1, ")": -1}.get(text[i], 0)
            i += 1
        words |= set(WORD.findall(text[m.end():i]))
    return words


def clashes(build):
    """unit -> the names it shares with another unit that gives them differently: @name for a
    name that no header reaches and no macro call spells (a batch renames it in the unit, so
    any units may share the batch), name=key for an alias (key: a digest of what it stands for; units that give the
    same alias may share a batch), else the name as it stands."""
    given = {}  # name -> [(unit, alias text or None)]
    spelled = set()  # names that keep their spelling
    for u in sorted(units()):
        with open(u, encoding="utf-8", errors="replace") as fh:
            text = fh.read()
        for nm, sig in local_names(text).items():
            given.setdefault(nm, []).append((u, sig))
        spelled |= macro_argument_words(text)
    in_headers = header_words(build) | spelled
    out = {}
    for nm, where in given.items():
        if len(where) < 2:
            continue
        sigs = {sig for _, sig in where}
        # Equal aliases are the same declaration twice, which a batch may hold.
        if len(sigs) == 1 and None not in sigs:
            continue
        for u, sig in where:
            if nm not in in_headers:
                entry = "@" + nm
            elif sig is None:
                entry = nm
            else:
                entry = nm + "=" + hashlib.md5(sig.encode()).hexdigest()[:8]
            out.setdefault(u, set()).add(entry)
    return out


def write_clashes(found):
    with open(NAMES, "w", encoding="utf-8") as f:
        f.write(NAMES_HEADER)
        for u in sorted(found):
            f.write(u + "\t" + ";".join(sorted(found[u])) + "\n")


def main():
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument("--seed", action="store_true")
    ap.add_argument("--clashes", metavar="BUILD_DIR", help="a configured build tree (its generated headers)")
    ap.add_argument("--log")
    ap.add_argument("--build", help="the build tree of the log")
    ap.add_argument("--root", default=".", help="the checkout the build was configured from")
    a = ap.parse_args()
    if a.clashes:
        if not os.path.isdir(os.path.join(a.clashes, "src")):
            ap.error("--clashes needs a build tree that has generated its headers")
        found = clashes(a.clashes)
        write_clashes(found)
        print(f"{len(found)} units with clashing names")
        if not (a.seed or a.log):
            return 0
    have = read_list()
    new = set()
    if a.seed:
        new |= seed()
    if a.log:
        if not a.build:
            ap.error("--log needs --build")
        new |= from_log(a.log, a.root, a.build)
    added = new - have
    write_list(have | new)
    print(f"{len(added)} added, {len(have | new)} listed")
    return 0


if __name__ == "__main__":
    sys.exit(main())
