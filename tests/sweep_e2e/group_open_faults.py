#!/usr/bin/env python3
"""Groups the keys a sweep run saw (sweep_keys_*.txt beside the test) into the blocks of
tests/sweep_e2e/open_faults.txt, each under the cause its pattern names; keys no pattern takes
go under "cause not told yet" for a person to read.

  python3 tests/sweep_e2e/group_open_faults.py build/tests/sweep_e2e/sweep_keys_*.txt
"""
import re
import sys

# (pattern on the key, the cause written above its block), first match wins.
CAUSES = [
    (r'\| layout: \S+: opens below ',
     'A menu a row opens lies under the panel the row belongs to: the main screen\'s player menu\n'
     '# (OperatePad, in Pad_MainGUI) opened from a friend\'s, a ranked player\'s or a bidder\'s row under\n'
     '# the full-screen panel, whose buttons then take no finger.'),
    (r'\| layout: .*: a toggle shows more than one caption',
     'A tab shows its on and off captions both: its toggle does not switch the face it is not in\n'
     '# (no toggled-object links in the template, or the code shows both).'),
    (r'\| layout: .*: (captions on one point|captions on one another|controls on one point)',
     'Captions or controls of a filled page on one another: rows stacked on one spot, a caption\n'
     '# running into its neighbour, two pages of a panel up at once.'),
    (r'\| layout: .*: rows outside its list',
     'A list\'s rows laid out beside its clip, across the way it moves: what they show is cut away.'),
    (r'\| layout: .*: off the screen',
     'A part of a page that reaches over the screen\'s edge (moved with its menu, laid out past it).'),
    (r'\| layout: .*: a button without its caption',
     'A button the page shows with its plate and no word on it (the code fills no caption, or the\n'
     '# template gives it none).'),
    (r'\| finger: \S+: a finger reaches (its controls|it) through UI Root/ToolTipsManager/',
     'A tip lets a finger through to what lies behind it (the main screen, the panel under it, the\n'
     '# map): the shared backdrop ToolTipsManager/bg is a bare sprite without a collider and the tips\n'
     '# have no mask of their own (ToolTipsManager.json; the tips are being given their masks).'),
    (r'\| finger: \S+: a finger reaches (its controls|it) through UI Root/Pad_MainGUI/',
     'A pop-up of the main screen lets a finger through to the rest of the main screen and the map:\n'
     '# it has no mask beside it (Pad_MainGUI.json; the main screen\'s pop-ups are being given theirs).'),
    (r'\| finger: \S+: a finger reaches (its controls|it) through ',
     'A dialog or panel lets a finger through to what lies behind it (no mask beside it).'),
    (r'the main screen is not back',
     'A road that hides the main screen does not give it back where it ends: a panel opened in the\n'
     '# head-menu mode (marriage, red packets, skills, welfare) leaves the head menu up with its\n'
     '# backdrop over the main screen when it closes (the main screen\'s modes).'),
    (r'\| no way out|its way out leaves it open',
     'A tip or pop-up without a way out a finger finds: no close, cancel or OK button, no tap beside it\n'
     '# that closes it (the reconnect tip\'s count-down, the head menu\'s way back are being built).'),
    (r'^(?!tip |pop-up )[^|]* \| \S+: blank:',
     'A page a row or button opens shows a label its template left without its caption and the\n'
     '# code does not fill (a detail or level-up page filled only in part).'),
    (r'^(?!tip |pop-up )[^|]* \| finger: \S+: (no collider|its centre lies off)',
     'A control of a page a row or button opens that a finger cannot use (no collider on a row\'s\n'
     '# item cell, a tower door scrolled past the screen).'),
    (r'\| \S+: blank:',
     'A tip shows a label the template left without its caption and the code does not fill.'),
    (r'a finger finds nothing of it to drag|a finger\'s drag',
     'A list of a tip a finger cannot drag (no collider on its rows).'),
    (r'no collider: a finger cannot touch it|its centre lies off',
     'A control of a tip or pop-up a finger cannot use (no collider, or off the screen).'),
    (r'\| log: ',
     'An error line of the run.'),
    (r'a finger reaches UI Root/\S+ instead',
     'A control lies under another part of its panel or screen, which takes a finger on it: the\n'
     '# market\'s goods rows over its header\'s sort buttons (Pad_Market.json\'s list clip reaches over\n'
     '# the header), the small-function menu\'s photo button under the bottom icons (Pad_MainGUI.json).'),
]


def main(paths):
    keys = set()
    for p in paths:
        with open(p, encoding='utf-8') as f:
            keys.update(line.rstrip('\n') for line in f if line.strip())
    blocks = {}
    for key in sorted(keys):
        cause = next((c for pat, c in CAUSES if re.search(pat, key)), 'cause not told yet')
        blocks.setdefault(cause, []).append(key)
    for pat, cause in CAUSES + [('', 'cause not told yet')]:
        if cause in blocks:
            print('# ' + cause)
            print('\n'.join(blocks[cause]))


if __name__ == '__main__':
    main(sys.argv[1:])
