#!/usr/bin/env python3
"""Writes tests/template_layout/open_faults.txt anew from the keys the last run saw
(template_layout_keys.txt beside the test), its header kept and each key under its kind's cause.

  python3 tests/template_layout/sync_open_faults.py build/tests/template_layout/template_layout_keys.txt
"""
import sys

LIST = 'tests/template_layout/open_faults.txt'
CAUSES = [
    ('captions on one point', 'Captions that lie on one point: the template gives them no place of their own (they sit on\n'
     '# their node\'s origin or on each other) and the code does not move them.'),
    ('controls on one point', 'Controls a finger takes that lie on one point: one of them can never be reached.'),
    ('a button without its caption', 'Buttons that show nothing of what they do: no caption on them and no face of their own (an\n'
     '# icon or picture no captioned button wears as its plate).'),
]

head = []
for line in open(LIST, encoding='utf-8').read().splitlines():
    if not line.startswith('#') or any(line == '# ' + c.split('\n')[0] for _, c in CAUSES):
        break
    head.append(line)
keys = sorted({l.rstrip('\n') for l in open(sys.argv[1], encoding='utf-8') if l.strip()})
out = head
for kind, cause in CAUSES:
    chosen = [k for k in keys if '| ' + kind in k]
    if chosen:
        out.append('# ' + cause)
        out += chosen
open(LIST, 'w', encoding='utf-8').write('\n'.join(out) + '\n')
