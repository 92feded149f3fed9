#!/usr/bin/env python3
"""Writes docs/layers.md, the map of the libraries of src/, from their declarations.

Each folder's CMakeLists.txt declares its library with corv_layer(NAME DEPS ...); configuring a
build tree writes the declarations, resolved, to <tree>/corv_layers.tsv (name, folder,
dependencies, excluded subfolders, sources; tab-separated, lists joined with ';'), which this
script reads. Configure first (any build of the tree does it when a CMakeLists.txt changed).

Usage: scripts/layers.py [--check] [--tsv FILE]
  (none)     writes docs/layers.md
  --check    writes nothing; exits 1 when docs/layers.md is not what it would write
  --tsv FILE the declarations (default build/corv_layers.tsv)
"""
import argparse
import os
import sys
import textwrap

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
MAP = os.path.join(ROOT, 'docs', 'layers.md')
# The include check reads the same file; its reader and graph walks serve here too (imported
# without leaving a bytecode cache in the source tree).
sys.dont_write_bytecode = True
sys.path.insert(0, os.path.join(ROOT, 'tests', 'layers'))
from check_layer_includes import closures, find_cycle, read_layers  # noqa: E402

# Why a library stays in a folder whose place suggests another level, by the libraries each note
# covers. A library inside the folder of a library that depends on it (so above it) must have one.
NOTES = [
    (('core_data',),
     'The game-wide numbers of the config tables (`GameConst`, `Const`), the update facts (`GameData`) and the '
     'base and registry of the feature data objects. The world and the features read them, so the library sits '
     'far below the start-up library of `src/core` that holds its folder. It stays with the game core whose data it '
     'is; moving it would change the includes of well over a hundred files of src/ and tests/. Two files of the '
     'folder, the debug overlay and the exit prompt, reach the world and the UI, so the `core` library compiles '
     'them (listed in its row).'),
    (('platform_panel',),
     'The system-settings panel and the player feedback form. They reach the role, the bag, the shop, the world '
     'and the start-up library, so the library is at the top of the graph, while the platform bridge of '
     '`src/platform` that holds its folder is near the bottom. It stays beside the bridge and the settings data '
     'it shows: the folder groups the platform\'s code by topic, the level comes from what the panel reaches.'),
    (('world_audio', 'world_bullets', 'world_camera', 'world_headwords', 'world_overlay', 'world_shader',
      'world_timeline'),
     'The folder of the visual effects (`src/world/effects`, low in the graph) holds these libraries: each reaches '
     'what it shows on (entities, combat, the camera, the main screen), so each sits as high as that. They stay '
     'together as the world\'s effects; `world_entity` also compiles two files of the folder\'s `particles/` and '
     '`timeline/model/`.'),
    (('ui_links',),
     'The text and tip links open the features\' panels, so they sit above nearly every feature, far above the '
     'panel base of `src/ui` whose folder holds them. They stay beside the panel base they extend.'),
]


def rel(path):
    r = os.path.relpath(path, ROOT)
    return path if r.startswith('..') else r


def levels(libs):
    """One above the highest dependency; 1 with none."""
    cycle = find_cycle(libs)
    if cycle:
        raise SystemExit('the declared dependencies run in a circle: ' + ' -> '.join(cycle))
    out = {}

    def level(name):
        if name not in out:
            out[name] = 1 + max((level(d) for d in libs[name]['deps']), default=0)
        return out[name]

    for name in libs:
        level(name)
    return out


def holder(libs, name):
    """The library whose folder most closely holds this one's, or None."""
    mine = libs[name]['dir'] + '/'
    best = None
    for other, lib in libs.items():
        if other != name and mine.startswith(lib['dir'] + '/'):
            if best is None or len(lib['dir']) > len(libs[best]['dir']):
                best = other
    return best


def own_area(lib, path):
    return path.startswith(lib['dir'] + '/') and not any(path.startswith(x + '/') for x in lib['exclude'])


def names(items):
    return ', '.join(f'`{x}`' for x in items) if items else '-'


def render(libs):
    lv = levels(libs)
    below = {n: c - {n} for n, c in closures(libs).items()}
    order = sorted(libs, key=lambda n: (lv[n], n))
    held = {n: holder(libs, n) for n in libs}
    nested = [n for n in order if held[n]]
    noted = {n for covered, _ in NOTES for n in covered}
    missing = [n for n in nested if lv[n] < lv[held[n]] and n not in noted]
    if missing:
        raise SystemExit('scripts/layers.py: say in NOTES why these stay inside the folder of a library above them: ' +
                         ', '.join(missing))

    def para(text):
        return textwrap.fill(text, 116, break_on_hyphens=False).split('\n') + ['']

    out = ['# The layers of src/', '']
    out += para('Generated by `scripts/layers.py` from the `corv_layer(NAME DEPS ...)` declarations of the folders\' '
                'CMakeLists.txt; do not edit it by hand. After changing a declaration, build (which configures the '
                'tree) and run `python3 scripts/layers.py`; the test `layers.map_is_current` fails while this file is '
                'stale.')
    out += para(f'{len(libs)} libraries of the normal build (the sanitizer builds leave out the .NET script host) in '
                f'{max(lv.values())} levels. A library that depends on no other is at level '
                '1, any other one level above the highest library it depends on. A file of a library may include the '
                'headers of its own library and of every library it depends on, directly or through others; a header '
                'belongs to the library whose folder holds it (the deepest one; a subfolder a library leaves out is '
                'not part of it). The test `layers.includes_follow_declared_deps` holds every file of src/ to that. A '
                'folder says what its library is about, its level what the library may use; the last section lists '
                'the libraries inside another library\'s folder and says why those whose folder misleads stay there.')
    out += ['| Level | Library | Folder | Depends on | May include through those |', '|---|---|---|---|---|']
    for n in order:
        lib = libs[n]
        folder = f'`{lib["dir"]}`'
        if lib['exclude']:
            folder += ' without ' + ', '.join(f'`{os.path.relpath(x, lib["dir"])}/`' for x in lib['exclude'])
        sources = [rel(s) for s in lib['sources']]
        foreign = [s for s in sources if s.startswith('src/') and not own_area(lib, s)]
        if foreign:
            folder += ', and ' + ', '.join(f'`{s}`' for s in foreign)
        through = sorted(below[n] - set(lib['deps']), key=lambda d: (lv[d], d))
        deps = sorted(set(lib['deps']), key=lambda d: (lv[d], d))
        out.append(f'| {lv[n]} | `{n}` | {folder} | {names(deps)} | {names(through)} |')
    out += ['', "## Libraries inside another library's folder", '']
    out += para("Mostly a feature's panels or pages above its data.")
    out += ['| Library | Level | Inside the folder of | Its level |', '|---|---|---|---|']
    for n in nested:
        h = held[n]
        out.append(f'| `{n}` | {lv[n]} | `{h}` (`{libs[h]["dir"]}`) | {lv[h]} |')
    out += ['', '### Where the folder misleads, and why the library stays', '']
    for covered, note in NOTES:
        shown = [n for n in covered if n in libs]
        if not shown:
            continue
        where = '; '.join(f'`{n}` at {lv[n]}' for n in shown)
        h = held[shown[0]]
        head = f'{where}, inside the folder of `{h}` at {lv[h]}. ' if h else f'{where}. '
        out += textwrap.wrap(head + note, 114, initial_indent='- ', subsequent_indent='  ', break_on_hyphens=False)
    return '\n'.join(out) + '\n'


def main():
    ap = argparse.ArgumentParser(description='Writes docs/layers.md from the declared layers.')
    ap.add_argument('--check', action='store_true', help='fail when docs/layers.md is stale; write nothing')
    ap.add_argument('--tsv', default=os.path.join(ROOT, 'build', 'corv_layers.tsv'),
                    help='the declarations a configured tree wrote (default build/corv_layers.tsv)')
    args = ap.parse_args()
    if not os.path.isfile(args.tsv):
        raise SystemExit(f'{args.tsv}: no such file; configure a build tree first (scripts/test.sh --build-only)')
    text = render(read_layers(args.tsv, ROOT))
    if args.check:
        try:
            with open(MAP, encoding='utf-8') as f:
                current = f.read()
        except FileNotFoundError:
            current = None
        if current != text:
            print('docs/layers.md is stale: the declared layers changed; run python3 scripts/layers.py',
                  file=sys.stderr)
            return 1
        return 0
    os.makedirs(os.path.dirname(MAP), exist_ok=True)
    with open(MAP, 'w', encoding='utf-8') as f:
        f.write(text)
    return 0


if __name__ == '__main__':
    sys.exit(main())
