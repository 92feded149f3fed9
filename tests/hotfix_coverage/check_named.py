#!/usr/bin/env python3
"""Every operation of the game that scripts and fixes reach by name is a function of its own class
under that name: named_ops.tsv lists them as Class.Op, and each Op must be a function declared or
defined in Class or one of its bases, or a field or property of that name there. An operation
folded into another (an inline step, a lambda, a branch), kept in another class, or named only by
a comment is one no fix and no door reaches: the check fails on it. A comment answers only a
field or property the code spells otherwise: a comment on a field's line (or just above it) in
the class or a base that names it. Where the game itself keeps an operation as no function of its
own, not_functions.tsv says so ("Op<TAB>where<TAB>the game's words, quoted", a note after
another tab; the words may quote the game's own texts).

overrides.tsv lists the virtual operations each class of the game overrides itself (so that a
fix reaches that class's own): each must be a function of that class itself.

What is found in code another branch is still mending is kept in open_named.tsv, one Class.Op a
line (with a note after a tab): those lines do not fail the check, but a line whose operation is
built already fails it (stale) until --prune rewrites the list without it.

Usage: check_named.py ROOT [GENERATED...]   (the project root; folders of generated sources)
       check_named.py --prune ROOT [GENERATED...]
       check_named.py --self-test
"""
import os
import re
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
import members  # noqa: E402

NAME = re.compile(r'^([A-Za-z_]\w*)\.([A-Za-z_]\w*)$')
# Classes whose fields are declared by expanding a table of the sources, not written out.
TABLE_FIELDS = (
    # LoadConfigManager declares one field per table of the load queue (its last column).
    ('LoadConfigManager', 'src/config/tables/queue.def', re.compile(r'^\s*\d+\s*\|[^|]*\|[^|]*\|\s*(\w+)', re.M)),
    # The feature data registry holds one field per row of its table, reached by that name.
    ('PadDataManager', 'src/ui/PadDataManager.cpp', re.compile(r'^\s*\{"(\w+)",\s*"\w+",', re.M)),
)


def read_list(path, out):
    names, ok = [], True
    for n, line in enumerate(open(path, encoding='utf-8'), 1):
        line = line.split('\t')[0].strip()
        if not line or line.startswith('#'):
            continue
        m = NAME.match(line)
        if not m:
            out(f'{os.path.basename(path)}:{n}: not a Class.Op name: {line!r}')
            ok = False
            continue
        names.append((n, m.group(1), m.group(2)))
    return names, ok


def read_not_functions(path, out):
    """{Op: line} of the operations the game keeps as no function of their own."""
    answered, ok = {}, True
    if not os.path.exists(path):
        return answered, ok
    for n, line in enumerate(open(path, encoding='utf-8'), 1):
        if not line.strip() or line.startswith('#'):
            continue
        cells = line.rstrip('\n').split('\t')
        if len(cells) < 3 or not re.fullmatch(r'".+"', cells[2].strip()):
            out(f'{os.path.basename(path)}:{n}: a line is "Op<TAB>where<TAB>the game\'s words, quoted": {line!r}')
            ok = False
            continue
        answered[cells[0].strip()] = n
    return answered, ok


_loaded = {}


def load(root, generated=()):
    key = (root, tuple(generated))
    if key in _loaded:
        return _loaded[key]
    classes = members.index([os.path.join(root, 'src')] + list(generated))
    for cls, rel, rows in TABLE_FIELDS:
        path = os.path.join(root, rel)
        if os.path.exists(path):
            classes.setdefault(cls, members.ClassInfo(cls)).fields.update(
                rows.findall(open(path, encoding='utf-8', errors='replace').read()))
    _loaded[key] = classes
    return classes


def has(classes, cls, op):
    """How cls (or a base) has op: 'function', 'field', 'comment' (a comment at a field), 'type'
    (the name is a type of the sources: the game's nested types are types, not operations), or None."""
    chain = members.lineage(classes, cls)
    # A type of the game nested in the class (kept beside it in its own file, or an enum or alias
    # anywhere) is a type, not an operation.
    if not getattr(classes.get(cls), 'files', None) and any(cls in n.split('::') for n in members.NAMESPACES) and op in members.TYPES:
        return 'type'  # a type of the game's namespace
    homes = {f for c in chain for f, _ in getattr(classes.get(c), 'files', ())}
    for f, kind in members.TYPES.get(op, ()):
        if f in homes or kind in ('enum', 'using', 'delegate'):
            return 'type'
    for kind in ('function', 'field', 'comment'):
        for c in chain:
            info = classes.get(c)
            if not info:
                continue
            if kind == 'function' and ({op, 'get_' + op, 'set_' + op} & info.functions):
                return kind
            if kind == 'field' and op in info.fields:
                return kind
            if kind == 'comment' and op in info.field_comments:
                return kind
    return None


def where(classes, cls):
    info = classes.get(cls)
    if info and info.files:
        f, line = info.files[0]
        return f'src/{f}:{line}'
    return 'src/ (no such class)'


def check(root, listing, out=print, generated=(), open_list=None, not_functions=None, prune=False):
    names, ok = read_list(listing, out)
    answered, ok2 = read_not_functions(not_functions or os.path.join(os.path.dirname(listing), 'not_functions.tsv'), out)
    ok = ok and ok2
    classes = load(root, generated)
    found = []
    for n, cls, op in names:
        if op in answered:
            continue
        if not has(classes, cls, op):
            found.append((n, cls, op))
    open_names = {}
    if open_list and os.path.exists(open_list):
        for n, c, o in read_list(open_list, out)[0]:
            open_names[f'{c}.{o}'] = n
    faults = 0
    for n, cls, op in found:
        if f'{cls}.{op}' in open_names:
            continue
        faults += 1
        out(f'{os.path.basename(listing)}:{n}: {cls}.{op} is no function of {cls} or its bases ({where(classes, cls)}): '
            f'build it there under its name, reached from where the step is done now')
    built = {f'{c}.{o}' for _, c, o in names} - {f'{c}.{o}' for _, c, o in found}
    stale = [name for name in open_names if name in built or name not in {f'{c}.{o}' for _, c, o in names}]
    for name in stale:
        out(f'{os.path.basename(open_list)}:{open_names[name]}: {name} is listed as open but is built (stale): '
            f'run check_named.py --prune')
    if prune and open_list and stale:
        keep = [l for l in open(open_list, encoding='utf-8') if l.split('\t')[0].strip() not in stale]
        open(open_list, 'w', encoding='utf-8').writelines(keep)
        out(f'{os.path.basename(open_list)}: {len(stale)} stale lines removed')
        stale = []
    for op, n in answered.items():
        for _, cls, o in names:
            if o == op and has(classes, cls, op) == 'function':
                out(f'not_functions.tsv:{n}: {op} is a function of {cls} now: drop its line')
                faults += 1
                break
    out(f'{len(names)} operation names checked, {faults} faults, {len(found) - faults} open, {len(stale)} stale')
    return ok and not faults and not stale


def check_overrides(root, listing, out=print, generated=()):
    names, ok = read_list(listing, out)
    classes = load(root, generated)
    missing = [(n, c, o) for n, c, o in names if o not in getattr(classes.get(c), 'functions', ())]
    for n, cls, op in missing:
        out(f'{os.path.basename(listing)}:{n}: {cls} does not override {op}: define {cls}::{op}, calling the '
            f'base where it adds nothing, so that a fix reaches this class\'s own')
    out(f'{len(names)} overrides checked, {len(missing)} missing')
    return ok and not missing


def self_test():
    with tempfile.TemporaryDirectory() as d:
        os.makedirs(os.path.join(d, 'src', 'game'))

        def write(rel, text):
            _loaded.clear()
            open(os.path.join(d, 'src', rel), 'w').write(text)

        write('game/Shop.h',
              'class ShopBase {\npublic:\n    virtual void Refresh();\n};\n'
              'class Shop : public ShopBase {\npublic:\n    void Buy(int count);\n'
              '    int _max = 0;  // the game\'s max\n'
              '    int32_t price = 0, Anger = 0;\n'
              '    // The game\'s taskWeight.\n'
              '    int TaskWeight() const {\n        CORV_HOTFIX_HOOK(int, "__Shop__get_TaskWeight_Int32__Delegate", this);\n'
              '        return 1;\n    }\n'
              '    // The game\'s stepCount.\n'
              '    int Steps() const {\n        return 1;\n    }\n'
              '    enum Kind { KIND_A = 1, KIND_B };\n'
              '    void Show() {\n        // The game\'s YbBuy is done here.\n        Row(1);\n    }\n};\n')
        write('game/Shop.cpp', 'void Shop::Buy(int count) {}\n'
              '// The refresh price (the game\'s GetCost) is read from the constants table.\n'
              'int Shop::Row(int id) const { return id; }\n'
              'namespace { void SetPriceSp(int v) {} }\n')
        listing = os.path.join(d, 'named_ops.tsv')
        open_list = os.path.join(d, 'open.tsv')
        nf = os.path.join(d, 'not_functions.tsv')

        def run(text, ok, want=(), opened='', answered='', prune=False):
            open(listing, 'w').write(text)
            open(open_list, 'w').write(opened)
            open(nf, 'w').write(answered)
            lines = []
            got = check(d, listing, lines.append, open_list=open_list, not_functions=nf, prune=prune)
            assert got == ok, lines
            for w in want:
                assert any(w in l for l in lines), (w, lines)
            return lines

        # Declared, defined out of line, inherited, a field, one of several fields, an enumerator,
        # and a comment on a field that the code spells otherwise all count.
        run('# comment\nShop.Buy\nShop.Row\nShop.Refresh\nShop._max\nShop.max\nShop.Anger\nShop.KIND_B\n', True)
        # A comment over an inline step is no answer, nor is a comment out of the class.
        run('Shop.Buy\nShop.YbBuy\n', False, ['named_ops.tsv:2: Shop.YbBuy is no function of Shop'])
        run('Shop.GetCost\n', False, ['Shop.GetCost is no function'])
        # A comment at a property's accessor answers the property; at another function it does not.
        run('Shop.taskWeight\n', True)
        run('Shop.stepCount\n', False, ['Shop.stepCount is no function'])
        # A nested type is a type, not an operation.
        run('Shop.Kind\n', True)
        write('game/Row.h', 'class Row {\n};\n')
        run('Shop.Row2\n', False, ['Shop.Row2 is no function'])
        run('ShopBase.Row\n', False, ['ShopBase.Row is no function'])
        # A free function of the name is not the class's; nor is a call inside a member.
        run('Shop.SetPriceSp\n', False, ['Shop.SetPriceSp is no function'])
        run('ShopBase.Buy\n', False, ['ShopBase.Buy is no function'])
        run('Missing.Buy\n', False, ['Missing.Buy is no function of Missing', 'no such class'])
        run('Shop.buy\n', False, ['Shop.buy is no function'])
        run('Shop.Buy extra\n', False, ['not a Class.Op name'])
        # The game's words answer an operation it keeps as no function; unquoted words do not.
        run('Shop.YbBuy\n', True, answered='YbBuy\tthe shop\t"the price is read inline"\n')
        run('Shop.YbBuy\n', False, ['not_functions.tsv:1'], answered='YbBuy\tthe shop\tread inline\n')
        run('Shop.YbBuy\n', True, answered='YbBuy\tthe shop\t"the tip reads "price" inline"\ta note\n')
        run('Shop.YbBuy\n', False, ['not_functions.tsv:1'], answered='YbBuy\tthe shop\t"read" inline\n')
        run('Shop.Buy\n', False, ['Buy is a function of Shop now'], answered='Buy\tthe shop\t"x"\n')
        # An open line keeps a find from failing; once built, the line is stale until pruned.
        run('Shop.YbBuy\n', True, opened='Shop.YbBuy\tanother branch\n')
        run('Shop.YbBuy\nShop.Buy\n', False, ['open.tsv:2: Shop.Buy is listed as open but is built (stale)'],
            opened='Shop.YbBuy\tx\nShop.Buy\tx\n')
        run('Shop.YbBuy\nShop.Buy\n', True, opened='Shop.YbBuy\tx\nShop.Buy\tx\n', prune=True)
        assert open(open_list).read() == 'Shop.YbBuy\tx\n', open(open_list).read()

        write('game/Pages.h',
              'class Page : public PageBase {\npublic:\n    void InitPage() override;\n'
              '    void ShowPage(bool isShow) override {\n        Refresh();\n    }\n};\n'
              'class Other : public PageBase {\n    void Show() { InitLanguage(); }\n};\n')
        write('game/Pages.cpp', 'void Page::InitLanguage() {}\n')

        def over(text, ok, want=()):
            open(listing, 'w').write(text)
            lines = []
            assert check_overrides(d, listing, lines.append) == ok, lines
            for w in want:
                assert any(w in l for l in lines), (w, lines)

        over('Page.InitPage\nPage.ShowPage\nPage.InitLanguage\n', True)
        over('Page.Refresh\n', False, ['Page does not override Refresh'])
        over('Other.InitLanguage\n', False, ['Other does not override InitLanguage'])
        over('Missing.InitPage\n', False, ['Missing does not override InitPage'])
    print('self-test passed')
    return True


def main(argv):
    if argv[1:] == ['--self-test']:
        return 0 if self_test() else 1
    args = argv[1:]
    prune = args[:1] == ['--prune']
    if prune:
        args = args[1:]
    if not args:
        sys.exit(__doc__)
    root, generated = args[0], [g for g in args[1:] if os.path.isdir(g)]
    names = check(root, os.path.join(HERE, 'named_ops.tsv'), generated=generated,
                  open_list=os.path.join(HERE, 'open_named.tsv'), prune=prune)
    overrides = check_overrides(root, os.path.join(HERE, 'overrides.tsv'), generated=generated)
    return 0 if names and overrides else 1


if __name__ == '__main__':
    sys.exit(main(sys.argv))
