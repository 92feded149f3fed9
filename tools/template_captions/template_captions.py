#!/usr/bin/env python3
"""Lists template labels whose static text is a name instead of a caption.

Reads every template under src/ (the JSON files in or below a folder named "ui") and prints, per
template, the labels whose text
  - equals a template's root name, the label's own node name, a bare widget word, or its
    parent's name written as an identifier ("name"),
  - looks like an English identifier, the way a language key does ("key"),
  - is empty while the label carries no fill marker ("blank", only with --blank).

  python3 tools/template_captions/template_captions.py [--blank] [--json] [FILE...]
"""
import argparse
import json
import os
import re
import sys

KEYLIKE = re.compile(r'^[A-Za-z_][A-Za-z0-9_]*$')
# Short Latin texts a caption may well be (level marks, units, symbols).
WIDGET_WORDS = {'Label', 'Title', 'Button', 'Btn', 'Text', 'Name', 'Tab', 'Toggle', 'Sprite', 'Lab',
                'UILabel', 'New Label'}
ALLOWED = {'NPC', 'LEV', 'Lv', 'Lv.', 'VIP', 'BOSS', 'PK', 'X', 'x', 'GO', 'HP', 'MP', 'EXP', 'NEW', 'VS', 'MAX', 'ID'}


def nodes(node, path='', parent=''):
    here = f"{path}/{node.get('name', '')}" if path else node.get('name', '')
    yield node, here, parent
    for child in node.get('children', []):
        yield from nodes(child, here, node.get('name', ''))


def labels(root):
    for node, path, parent in nodes(root):
        for comp in node.get('components', []):
            if comp.get('type') == 'UILabel':
                yield node, path, parent, comp.get('fields', {})


def is_name(text, node, parent, roots):
    return (text in roots or text == node.get('name') or text in WIDGET_WORDS or
            (text == parent and KEYLIKE.match(text) is not None and len(text) > 1))


def scan(path, want_blank, roots):
    with open(path, encoding='utf-8') as f:
        doc = json.load(f)
    root = doc.get('root', {})
    found = []
    for node, where, parent, fields in labels(root):
        text = fields.get('mText', '')
        if not isinstance(text, str):
            continue
        if text == '':
            if want_blank and 'mFill' not in fields:
                found.append(('blank', where, text))
        elif is_name(text, node, parent, roots | {root.get('name')}):
            found.append(('name', where, text))
        elif KEYLIKE.match(text) and text not in ALLOWED and not text.isdigit():
            found.append(('key', where, text))
    return found


def templates(top):
    for dirpath, _, files in os.walk(top):
        # Panel templates sit in a folder named "ui", their page templates in folders below it.
        if 'ui' not in os.path.relpath(dirpath, top).split(os.sep):
            continue
        for f in sorted(files):
            if f.endswith('.json'):
                yield os.path.join(dirpath, f)


def main():
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument('files', nargs='*')
    ap.add_argument('--blank', action='store_true', help='also list empty labels without a fill marker')
    ap.add_argument('--json', action='store_true', help='one JSON object per finding')
    args = ap.parse_args()
    top = os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', '..', 'src')
    every = sorted(templates(top))
    roots = set()
    for path in every:
        with open(path, encoding='utf-8') as f:
            roots.add(json.load(f).get('root', {}).get('name', ''))
    roots.discard('')
    files = args.files or every
    count = 0
    for path in files:
        for kind, where, text in scan(path, args.blank, roots):
            count += 1
            rel = os.path.relpath(path, os.path.join(top, '..'))
            if args.json:
                print(json.dumps({'file': rel, 'kind': kind, 'node': where, 'text': text}, ensure_ascii=False))
            else:
                print(f'{rel}: {kind}: {where} = "{text}"')
    return 1 if count else 0


if __name__ == '__main__':
    sys.exit(main())
