#!/usr/bin/env python3
"""Every operation name of the game that scripts and fixes reach by name is a word of the sources:
named_ops.tsv lists them as Class.Op, and each Op must appear in src/ (its definition, a field or
property of that name, or a comment at the place that keeps it under another name). An operation
folded into another (an inline step, a lambda, a branch of a switch) is one no fix can reach: the
check fails on it, naming the line. overrides.tsv lists the virtual operations each class of the
game overrides itself (so that a fix reaches that class's own): each must be defined in that class,
inline in its body or as Class::Op out of line.

Usage: check_named.py SOURCE_DIR     (the project root)
       check_named.py --self-test
"""
import glob
import os
import re
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
SOURCES = ('.cpp', '.h', '.inc', '.cs', '.json')
NAME = re.compile(r'^([A-Za-z_]\w*)\.([A-Za-z_]\w*)$')


def words(root):
    out = set()
    for f in glob.glob(os.path.join(root, 'src', '**', '*'), recursive=True):
        if os.path.isfile(f) and f.endswith(SOURCES):
            out.update(re.findall(r'\b\w+\b', open(f, encoding='utf-8', errors='replace').read()))
    return out


def read_list(path, out):
    names, ok = [], True
    for n, line in enumerate(open(path, encoding='utf-8'), 1):
        line = line.strip()
        if not line or line.startswith('#'):
            continue
        m = NAME.match(line)
        if not m:
            out(f'{os.path.basename(path)}:{n}: not a Class.Op name: {line!r}')
            ok = False
            continue
        names.append((n, m.group(1), m.group(2)))
    return names, ok


def class_bodies(texts, cls):
    """The bodies of the class definitions of cls in the texts."""
    out = []
    for text in texts:
        for m in re.finditer(r'\b(?:class|struct)\s+%s\b[^;{}()]*\{' % re.escape(cls), text):
            depth, i = 1, m.end()
            while i < len(text) and depth:
                depth += {'{': 1, '}': -1}.get(text[i], 0)
                i += 1
            out.append(text[m.end():i])
    return out


def sources(root):
    texts = []
    for f in glob.glob(os.path.join(root, 'src', '**', '*'), recursive=True):
        if os.path.isfile(f) and f.endswith(SOURCES):
            texts.append(open(f, encoding='utf-8', errors='replace').read())
    return texts


def defines(texts, cls, op):
    call = re.compile(r'\b%s\s*\(' % re.escape(op))
    if any(re.search(r'\b%s::%s\s*\(' % (re.escape(cls), re.escape(op)), t) for t in texts):
        return True
    for body in class_bodies(texts, cls):
        # A member declared or defined in the body (not a call inside another member's body).
        depth = 0
        for i, ch in enumerate(body):
            if ch in '{}':
                depth += 1 if ch == '{' else -1
            elif depth == 0 and call.match(body, i) and (i == 0 or not re.match(r'\w', body[i - 1])):
                return True
    return False


def check_overrides(root, listing, out=print):
    names, ok = read_list(listing, out)
    texts = sources(root)
    missing = [(n, c, o) for n, c, o in names if not defines(texts, c, o)]
    for n, cls, op in missing:
        out(f'{os.path.basename(listing)}:{n}: {cls} does not override {op}: define {cls}::{op}, calling the '
            f'base where it adds nothing, so that a fix reaches this class\'s own')
    out(f'{len(names)} overrides checked, {len(missing)} missing')
    return ok and not missing


def check(root, listing, out=print):
    names, ok = read_list(listing, out)
    have = words(root)
    lower = {w.lower() for w in have}
    missing = 0
    for n, cls, op in names:
        if op in have:
            continue
        missing += 1
        hint = ' (a name differing only in case exists: give the game\'s spelling)' if op.lower() in lower else ''
        out(f'{os.path.basename(listing)}:{n}: {cls}.{op} is no word of src/: build it under its name, or say '
            f'where the code keeps it{hint}')
    if missing:
        out(f'{missing} of {len(names)} operation names are missing from the sources')
    else:
        out(f'{len(names)} operation names checked, none missing')
    return ok and not missing


def self_test():
    with tempfile.TemporaryDirectory() as d:
        os.makedirs(os.path.join(d, 'src', 'game'))
        open(os.path.join(d, 'src', 'game', 'Shop.cpp'), 'w').write(
            'void Shop::Buy(int count) {}\n'
            '// The refresh price (the game\'s GetCost) is read from the constants table.\n'
            'int refreshPrice = 0;\n')
        open(os.path.join(d, 'src', 'game', 'Shop.inc'), 'w').write('int Row(int id) const;\n')
        listing = os.path.join(d, 'named_ops.tsv')

        def expect(checker, text, ok, want=()):
            open(listing, 'w').write(text)
            lines = []
            assert checker(d, listing, lines.append) == ok, lines
            for w in want:
                assert any(w in l for l in lines), (w, lines)

        def run(text, ok, want=()):
            expect(check, text, ok, want)

        def over(text, ok, want=()):
            expect(check_overrides, text, ok, want)

        # A definition, a comment naming the operation, and a name in an included part all count.
        run('# comment\nShop.Buy\nShop.GetCost\nShop.Row\n', True)
        # A folded operation (no word of its name anywhere) is reported by its line.
        run('Shop.Buy\nShop.YbBuy\n', False, ['named_ops.tsv:2: Shop.YbBuy is no word of src/'])
        # The game's spelling counts, not another case of it.
        run('Shop.buy\n', False, ['Shop.buy is no word', 'differing only in case'])
        # Words inside a longer name do not count.
        run('Shop.Price\n', False, ['Shop.Price is no word'])
        run('Shop.Buy extra\n', False, ['not a Class.Op name'])

        open(os.path.join(d, 'src', 'game', 'Pages.h'), 'w').write(
            'class Page : public PageBase {\n'
            'public:\n'
            '    void InitPage() override;\n'
            '    void ShowPage(bool isShow) override {\n'
            '        Refresh();\n'
            '    }\n'
            '};\n'
            'class Other : public PageBase {\n'
            '    void Show() { InitLanguage(); }\n'
            '};\n')
        open(os.path.join(d, 'src', 'game', 'Pages.cpp'), 'w').write('void Page::InitLanguage() {}\n')

        # Declared in the body, defined inline, or defined out of line.
        over('Page.InitPage\nPage.ShowPage\nPage.InitLanguage\n', True)
        # A call inside another member's body is no override; neither is the base's or another class's.
        over('Page.Refresh\n', False, ['Page does not override Refresh'])
        over('Other.InitLanguage\n', False, ['Other does not override InitLanguage'])
        over('Missing.InitPage\n', False, ['Missing does not override InitPage'])
    print('self-test passed')
    return True


def main(argv):
    if argv[1:] == ['--self-test']:
        return 0 if self_test() else 1
    if len(argv) != 2:
        sys.exit(__doc__)
    names = check(argv[1], os.path.join(HERE, 'named_ops.tsv'))
    overrides = check_overrides(argv[1], os.path.join(HERE, 'overrides.tsv'))
    return 0 if names and overrides else 1


if __name__ == '__main__':
    sys.exit(main(sys.argv))
