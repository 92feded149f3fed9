#!/usr/bin/env python3
"""Every operation whose callers live in the hot-fix scripts can be called from a script: each
line of doors.tsv names how (a registered static door, a registered method, or a function of the
script bridge assembly), and the sources must give it. A line marked open has no door yet; the
check fails on it once one exists, so that the list only shrinks. A line marked none is a name that
needs no door (a field, a message or a value, or an operation nothing calls and the scripts are not
given): it must say why, and it fails once the class registers a door of that name.

Usage: check_doors.py SOURCE_DIR     (the project root)
       check_doors.py --self-test
"""
import glob
import os
import re
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
CORV_TYPE = re.compile(r'CORV_TYPE(?:_NAMED)?\(\s*(\w+)\s*,(.*?)\);', re.S)
# A type registered under a name of its own: CORV_TYPE_NAMED(Cpp, Base, "Name", ...).
NAMED = re.compile(r'CORV_TYPE_NAMED\(\s*\w+\s*,\s*[\w:]+\s*,\s*"(\w+)"')


def registered(src):
    """{class: {'door': {names}, 'method': {names}}} of the CORV_TYPE lines."""
    out = {}
    for f in glob.glob(os.path.join(src, '**', '*.cpp'), recursive=True):
        text = open(f, encoding='utf-8', errors='replace').read()
        for m in CORV_TYPE.finditer(text):
            named = NAMED.match(m.group(0))
            got = out.setdefault(named.group(1) if named else m.group(1), {'door': set(), 'method': set()})
            got['door'].update(re.findall(r'StaticMethod\(\s*"(\w+)"', m.group(2)))
            got['method'].update(re.findall(r'(?<!Static)Method\(\s*"(\w+)"', m.group(2)))
    return out


def bindings(src):
    """{class: {names}} of the script bridge assembly's public functions."""
    out = {}
    for f in glob.glob(os.path.join(src, 'scripthost', 'cs', '*.cs')):
        text = open(f, encoding='utf-8', errors='replace').read()
        for m in re.finditer(r'\bclass\s+(\w+)', text):
            body = text[m.end():]
            nxt = re.search(r'\bclass\s+\w+', body)
            body = body[:nxt.start()] if nxt else body
            out.setdefault(m.group(1), set()).update(
                re.findall(r'public\s+(?:static\s+)?[\w<>\[\],. ]+?\s+(\w+)\s*\(', body))
    return out


KINDS = ('door', 'method', 'binding', 'open', 'none')
# The reason a name needs no door is the point of its line: a word or two does not say it.
MIN_REASON_WORDS = 4


def read_table(path):
    rows = []
    for n, line in enumerate(open(path, encoding='utf-8'), 1):
        line = line.rstrip('\n')
        if not line.strip() or line.startswith('#'):
            continue
        parts = line.split('\t')
        if len(parts) != 3 or parts[0] not in KINDS or '.' not in parts[1]:
            raise SystemExit(f'{path}:{n}: a line is "kind<TAB>Class.Operation<TAB>what it is": {line!r}')
        rows.append((parts[0], parts[1], parts[2], n))
    return rows


def check(root, table, out=print):
    src = os.path.join(root, 'src')
    reg, bound = registered(src), bindings(src)
    faults = []
    for kind, what, why, n in read_table(table):
        cls, _, op = what.partition('.')
        reachable = {
            'door': op in reg.get(cls, {}).get('door', set()),
            'method': op in reg.get(cls, {}).get('method', set()),
            'binding': op in bound.get(cls, set()),
        }
        if kind == 'open':
            if op != '*' and any(reachable.values()):
                faults.append(f'{table}:{n}: {what} has a door now: mark its line with how it is reached')
        elif kind == 'none':
            if len(why.split()) < MIN_REASON_WORDS:
                faults.append(f'{table}:{n}: {what} needs no door, but its line does not say why: {why!r}')
            elif any(reachable.values()):
                faults.append(f'{table}:{n}: {what} is marked as needing no door but has one:'
                              ' mark its line with how it is reached')
        elif not reachable[kind]:
            faults.append(f'{table}:{n}: a script cannot reach {what} ({why}): no {kind} of that name')
    for f in faults:
        out(f)
    out(f'{len(faults)} faults')
    return not faults


def self_test():
    with tempfile.TemporaryDirectory() as d:
        os.makedirs(os.path.join(d, 'src', 'game'))
        os.makedirs(os.path.join(d, 'src', 'scripthost', 'cs'))
        open(os.path.join(d, 'src', 'game', 'Tips.cpp'), 'w').write(
            'CORV_TYPE(Tips, engine::Behaviour, engine::Method("OnClick", &Tips::OnClick),\n'
            '          engine::StaticMethod("ShowPick", &ShowPick));\n')
        open(os.path.join(d, 'src', 'scripthost', 'cs', 'Net.cs'), 'w').write(
            'public static class Handlers { public static void Add(int id, Type t) { } }\n')
        table = os.path.join(d, 'doors.tsv')
        def run(text, ok, want=()):
            open(table, 'w').write(text)
            lines = []
            assert check(d, table, lines.append) == ok, lines
            for w in want:
                assert any(w in l for l in lines), (w, lines)
        run('door\tTips.ShowPick\tx\nmethod\tTips.OnClick\tx\nbinding\tHandlers.Add\tx\n', True)
        run('door\tTips.ShowOther\tthe other tip\n', False, ['a script cannot reach Tips.ShowOther'])
        run('door\tTips.OnClick\tx\n', False, ['no door of that name'])
        run('open\tTips.ShowPick\tx\n', False, ['has a door now'])
        run('open\tTips.ShowOther\tx\n', True)
        # A name that needs no door passes with its reason, beside door lines that still must hold.
        run('none\tTips.m_text\ta field of the tip, not an operation\ndoor\tTips.ShowPick\tx\n', True)
        run('none\tTips.m_text\ta field of the tip, not an operation\ndoor\tTips.ShowOther\tx\n', False,
            ['a script cannot reach Tips.ShowOther'])
        run('none\tTips.m_text\tx\n', False, ['does not say why'])
        run('none\tTips.ShowPick\tnothing calls it and scripts are not given it\n', False,
            ['marked as needing no door but has one'])
        run('none\tHandlers.Add\tnothing calls it and scripts are not given it\n', False,
            ['marked as needing no door but has one'])
    print('self-test passed')
    return True


def main(argv):
    if argv[1:] == ['--self-test']:
        return 0 if self_test() else 1
    if len(argv) != 2:
        sys.exit(__doc__)
    return 0 if check(argv[1], os.path.join(HERE, 'doors.tsv')) else 1


if __name__ == '__main__':
    sys.exit(main(sys.argv))
