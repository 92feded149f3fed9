#!/usr/bin/env python3
"""Every #include "x/y.h" of src/ stays inside the layer graph the build declares.

A header belongs to the layer that compiles its source beside it, otherwise to the layer whose
folder holds it (the deepest one; a subfolder a layer excludes is not part of it). A file of
layer A may include a header of layer B only when B is A or one of A's dependencies, directly
or through any depth of layers. Files of no layer (the program's main) may include anything.

Usage: check_layer_includes.py LAYERS_TSV SRC_DIR [KNOWN]
       check_layer_includes.py --self-test
LAYERS_TSV is the file the configuration writes (name, folder, dependencies, excluded
subfolders, sources; tab-separated, lists joined with ';'). KNOWN lists includes that still
reach outside the graph ("src/<file> <include>" a line, '#' comments): they are reported but
pass, and an entry that no longer matches fails, so the list only shrinks.
"""
import os
import re
import sys

INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"')
SOURCE_EXT = ('.h', '.hpp', '.cpp', '.cc', '.c', '.inc', '.ipp')


def split_list(text):
    return [x for x in text.split(';') if x]


def read_layers(path, src):
    layers = {}
    with open(path, encoding='utf-8') as f:
        for line in f:
            line = line.rstrip('\n')
            if not line:
                continue
            parts = line.split('\t')
            if len(parts) != 5:
                raise SystemExit(f'{path}: malformed line: {line!r}')
            name, folder, deps, excl, sources = parts
            rel = os.path.relpath(folder, src)
            layers[name] = {
                'dir': '' if rel == '.' else rel,
                'deps': split_list(deps),
                'exclude': [os.path.join(rel, x) for x in split_list(excl)],
                'sources': split_list(sources),
            }
    return layers


def find_cycle(layers):
    """One circle of declared dependencies as a list of layer names (first repeated at the end), or None."""
    state = {}
    for start in sorted(layers):
        if start in state:
            continue
        stack = [(start, iter(layers[start]['deps']))]
        path = [start]
        state[start] = 'open'
        while stack:
            node, it = stack[-1]
            nxt = next(it, None)
            if nxt is None:
                state[node] = 'done'
                stack.pop()
                path.pop()
                continue
            if nxt not in layers:
                continue
            if state.get(nxt) == 'open':
                return path[path.index(nxt):] + [nxt]
            if nxt not in state:
                state[nxt] = 'open'
                stack.append((nxt, iter(layers[nxt]['deps'])))
                path.append(nxt)
    return None


def closures(layers):
    out = {}
    for name in layers:
        seen, todo = set(), [name]
        while todo:
            n = todo.pop()
            if n in seen:
                continue
            seen.add(n)
            if n not in layers:
                raise SystemExit(f'layer {name} depends on {n}, which is no layer')
            todo.extend(layers[n]['deps'])
        out[name] = seen
    return out


class Owners:
    def __init__(self, layers, src):
        self.by_source = {}
        for name, layer in layers.items():
            for s in layer['sources']:
                real = os.path.realpath(s)
                if real.startswith(src + os.sep):
                    self.by_source[os.path.relpath(real, src)] = name
        # Deepest folder first, so a layer inside another's folder wins.
        self.folders = sorted(((l['dir'], l['exclude'], n) for n, l in layers.items()),
                              key=lambda t: -len(t[0]))

    def owner(self, rel):
        if rel in self.by_source:
            return self.by_source[rel]
        stem = os.path.splitext(rel)[0]
        for ext in ('.cpp', '.cc', '.c'):
            if stem + ext in self.by_source:
                return self.by_source[stem + ext]
        folder = os.path.dirname(rel)
        for d, excl, name in self.folders:
            if d and not (folder == d or folder.startswith(d + '/')):
                continue
            if any(folder == x or folder.startswith(x + '/') for x in excl):
                continue
            return name
        return None


def resolve(include, file_rel, src):
    # A name beside the including file first, as the compiler looks; then the source root.
    beside = os.path.normpath(os.path.join(os.path.dirname(file_rel), include))
    if os.path.isfile(os.path.join(src, beside)):
        return beside
    return os.path.normpath(include)


def check(layers, src, owners=None):
    owners = owners or Owners(layers, src)
    reach = closures(layers)
    faults = []
    for root, _dirs, files in os.walk(src):
        for fname in sorted(files):
            if not fname.endswith(SOURCE_EXT):
                continue
            path = os.path.join(root, fname)
            rel = os.path.relpath(path, src)
            mine = owners.owner(rel)
            if mine is None:
                continue
            with open(path, encoding='utf-8', errors='replace') as f:
                for lineno, line in enumerate(f, 1):
                    m = INCLUDE.match(line)
                    if not m:
                        continue
                    target = resolve(m.group(1), rel, src)
                    theirs = owners.owner(target)
                    if theirs is None or theirs in reach[mine]:
                        continue
                    faults.append(Fault(f'src/{rel}', lineno, m.group(1), mine, theirs))
    return faults


class Fault:
    def __init__(self, path, lineno, include, mine, theirs):
        self.path, self.lineno, self.include, self.mine, self.theirs = path, lineno, include, mine, theirs

    def key(self):
        return f'{self.path} {self.include}'

    def __str__(self):
        return (f'{self.path}:{self.lineno}: includes "{self.include}" of layer {self.theirs}, '
                f'but its layer {self.mine} does not depend on {self.theirs}')


def read_known(path):
    known = set()
    with open(path, encoding='utf-8') as f:
        for line in f:
            line = line.split('#', 1)[0].strip()
            if line:
                known.add(' '.join(line.split()))
    return known


def run(layers_tsv, src_dir, known_path=None, out=sys.stdout):
    src = os.path.realpath(src_dir)
    layers = read_layers(layers_tsv, src)
    # Layers call each other in one direction: a circle of declared dependencies would let any
    # include through it pass, so it fails on its own.
    cycle = find_cycle(layers)
    if cycle:
        print('the declared layer graph has a circle: ' + ' -> '.join(cycle), file=out)
        return 1
    owners = Owners(layers, src)
    faults = check(layers, src, owners)
    known = read_known(known_path) if known_path else set()
    new = [f for f in faults if f.key() not in known]
    # A file of no layer in this configuration (the sanitizer builds leave the .NET layers out)
    # is not checked, so its entries cannot go stale here.
    gone = sorted(k for k in known - {f.key() for f in faults}
                  if owners.owner(os.path.relpath(os.path.join(src, k.split(' ')[0][len('src/'):]), src)))
    for f in new:
        print(f, file=out)
    for k in gone:
        print(f'{k}: listed as known but no longer outside the graph; take it off {known_path}', file=out)
    still = len(faults) - len(new)
    if new or gone:
        print(f'{len(new)} includes outside the declared layer graph, {len(gone)} stale known entries', file=out)
        return 1
    print(f'{len(layers)} layers: every include is inside the declared graph'
          + (f' but the {still} known ones' if still else ''), file=out)
    return 0


def self_test():
    """The check itself on a small tree: a below b below c, c reaching a through b."""
    import io
    import tempfile
    with tempfile.TemporaryDirectory() as tmp:
        src = os.path.join(tmp, 'src')
        files = {
            'a/A.h': '', 'a/A.cpp': '#include "a/A.h"\n',
            'b/B.h': '#include "a/A.h"\n', 'b/B.cpp': '#include "b/B.h"\n',
            'c/C.cpp': '#include "a/A.h"\n#include "b/B.h"\n#include "C.h"\n', 'c/C.h': '',
            # A header compiled with another layer belongs to it, whatever its folder.
            'c/sub/Kept.h': '', 'c/sub/Kept.cpp': '',
            'a/Wrong.cpp': '#include "b/B.h"\n#include "c/sub/Kept.h"\n',
            'app/main.cpp': '#include "c/C.h"\n',
        }
        for rel, text in files.items():
            os.makedirs(os.path.dirname(os.path.join(src, rel)), exist_ok=True)
            with open(os.path.join(src, rel), 'w') as f:
                f.write(text)
        j = lambda *p: ';'.join(os.path.join(src, x) for x in p)
        tsv = os.path.join(tmp, 'layers.tsv')
        with open(tsv, 'w') as f:
            f.write(f'a\t{src}/a\t\t\t{j("a/A.cpp", "a/Wrong.cpp")}\n')
            f.write(f'b\t{src}/b\ta\t\t{j("b/B.cpp", "c/sub/Kept.cpp")}\n')
            f.write(f'c\t{src}/c\tb\tsub\t{j("c/C.cpp")}\n')
        known = os.path.join(tmp, 'known.txt')
        cases = [
            # (known entries, expected result, texts the report must hold)
            ([], 1, ['src/a/Wrong.cpp:1: includes "b/B.h" of layer b, but its layer a does not depend on b',
                     'src/a/Wrong.cpp:2: includes "c/sub/Kept.h" of layer b']),
            # A file of no layer here is not checked, so its entry is not stale.
            (['src/a/Wrong.cpp b/B.h', 'src/a/Wrong.cpp  c/sub/Kept.h', 'src/app/main.cpp c/C.h'], 0,
             ['but the 2 known ones']),
            (['src/a/Wrong.cpp b/B.h', 'src/a/Wrong.cpp c/sub/Kept.h', 'src/c/C.cpp a/A.h'], 1,
             ['src/c/C.cpp a/A.h: listed as known but no longer outside the graph']),
        ]
        for entries, want, texts in cases:
            with open(known, 'w') as f:
                f.write('# known\n' + '\n'.join(entries) + '\n')
            out = io.StringIO()
            got = run(tsv, src, known, out)
            report = out.getvalue()
            if got != want or not all(t in report for t in texts) or 'src/c/' in report.replace('src/c/C.cpp a/A.h', ''):
                print(f'self-test failed for {entries}: result {got}, report:\n{report}')
                return 1
        # A circle of declared dependencies fails whatever the includes.
        with open(tsv, 'a') as f:
            f.write(f'd\t{src}/d\te\t\t\ne\t{src}/e\tc;d\t\t\n')
        out = io.StringIO()
        if run(tsv, src, None, out) != 1 or 'circle: d -> e -> d' not in out.getvalue():
            print(f'self-test failed for a circle: report:\n{out.getvalue()}')
            return 1
    print('self-test passed')
    return 0


def main(argv):
    if len(argv) == 2 and argv[1] == '--self-test':
        return self_test()
    if len(argv) not in (3, 4):
        print(__doc__, file=sys.stderr)
        return 2
    return run(argv[1], argv[2], argv[3] if len(argv) == 4 else None)


if __name__ == '__main__':
    sys.exit(main(sys.argv))
