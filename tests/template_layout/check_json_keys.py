#!/usr/bin/env python3
"""No object of a shipped template, scene, atlas, font or data file names one key twice. A reader
keeps only one of the two values, so a second "components" or "fields" silently drops what the
first carried (a panel, a collider, a sprite).

Usage: check_json_keys.py SOURCE_DIR        (the project root)
       check_json_keys.py --self-test
"""
import glob
import json
import os
import sys
import tempfile

ROOTS = ('src', 'assets')


def repeated_keys(path):
    """(object's name or its key path, key) for each key an object of the file names twice."""
    found = []

    def hook(pairs):
        seen = set()
        for key, _ in pairs:
            if key in seen:
                name = next((v for k, v in pairs if k == 'name' and isinstance(v, str)), '?')
                found.append((name, key))
            seen.add(key)
        return dict(pairs)

    with open(path, encoding='utf-8') as f:
        json.load(f, object_pairs_hook=hook)
    return found


def check(root, out=print):
    faults = 0
    for base in ROOTS:
        for path in sorted(glob.glob(os.path.join(root, base, '**', '*.json'), recursive=True)):
            try:
                repeated = repeated_keys(path)
            except (ValueError, UnicodeDecodeError) as e:
                out(f'{os.path.relpath(path, root)}: not JSON: {e}')
                faults += 1
                continue
            for name, key in repeated:
                out(f'{os.path.relpath(path, root)}: object "{name}" names "{key}" twice')
                faults += 1
    return faults


def self_test():
    with tempfile.TemporaryDirectory() as d:
        os.makedirs(os.path.join(d, 'src', 'ui'))
        good = {'name': 'Panel', 'components': [{'type': 'UIPanel'}], 'children': [{'name': 'A', 'components': []}]}
        with open(os.path.join(d, 'src', 'ui', 'good.json'), 'w', encoding='utf-8') as f:
            json.dump(good, f)
        lines = []
        if check(d, lines.append) != 0:
            print('self-test: a clean template was listed:', lines)
            return 1
        with open(os.path.join(d, 'src', 'ui', 'bad.json'), 'w', encoding='utf-8') as f:
            f.write('{"name": "Dialog", "components": [{"type": "UIPanel"}], "active": false, "components": []}')
        lines = []
        if check(d, lines.append) != 1 or 'object "Dialog" names "components" twice' not in lines[0]:
            print('self-test: a repeated key was not listed:', lines)
            return 1
    print('self-test: a repeated key is listed, a clean template is not')
    return 0


if __name__ == '__main__':
    if len(sys.argv) == 2 and sys.argv[1] == '--self-test':
        sys.exit(self_test())
    if len(sys.argv) != 2:
        print(__doc__)
        sys.exit(2)
    n = check(sys.argv[1])
    print(f'{n} repeated keys' if n else 'no object names a key twice')
    sys.exit(1 if n else 0)
