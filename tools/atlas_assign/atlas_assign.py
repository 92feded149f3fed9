#!/usr/bin/env python3
"""Gives every sprite of the shipped templates and scenes the atlas it draws from.

A sprite widget draws its name from its atlas (`mAtlas`); one without an atlas, or whose atlas
lacks the name, draws nothing. For every UISprite of every template (the JSON files in or below a
folder named "ui" under src/) and every scene (assets/scenes/) this tool takes the names the
widget can show: the template's `mSpriteName` and the names its panel's code gives the bound field
(`Field->SetSpriteName(...)`: a literal, a choice, a string constant or a text field of the file's
own table of structs, a config row's column; the code of a base class drives the templates of its
derived ones). Then:

  - a widget that names an atlas keeps it, and that atlas gets the names it lacks;
  - otherwise the widget takes the first atlas that holds all its names: the panel's own atlas,
    then the common atlas, then any other shipped atlas; when none does, the panel's own atlas,
    which gets the names.

A name the code gives a widget no template binds goes to an atlas its class's templates draw from
(their own first), or the common atlas for a class no template carries.

A widget whose names the code builds at run time from values the source does not hold (a career,
a quality) takes the atlas that holds the family its literal head names ("Carr_"), else its
panel's own; the families built from a career and a sex ("Carr_", "head_") are added whole.

A panel's own atlas is <Panel>_Atlas (a page template below ui/<Panel>/ shares its panel's); it
ships as the UI bundles do, assets/bundles_ui/texture/<name>.prefab.corvpak/<name>.atlas.json.
A sprite the tool adds takes the size of the first widget that shows it. The tool only adds:
it never moves or drops a sprite or an atlas reference, and a second run changes nothing.

Templates are edited in place, keeping each file's formatting: the one line
`"mAtlas": {"asset": "atlas", "path": NAME},` goes before the widget's first field, indented as
that field is, so the diff holds only the added references.

  python3 tools/atlas_assign/atlas_assign.py [--atlases] [--templates] [--check]

With neither --atlases nor --templates both are written. --check writes nothing and exits 1
when a run would change a file (and lists them).
"""
import argparse
import csv
import json
import os
import re
import sys

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', '..'))
# The atlases every panel draws from besides its own: the common one and the icon atlases.
SHARED = ['Common_Atlas', 'AllIcon_Atlas', 'AllIcon_Atlas2', 'AllIcon_Atlas3', 'HeadIcon_Atlas',
          'ItemFrameEffect_Atlas', 'emotion_atlas', 'Pad_Title_Atlas']
# Panels whose own atlas has a name of its own.
OWN_ATLAS = {'ToolTipsManager': 'TipsManager_Atlas'}
# Where an atlas ships, in the order the client looks: its own bundle, then the UI bundle.
ATLAS_DIRS = [('assets/bundles/atlas', '.corvpak'), ('assets/bundles_ui/texture', '.prefab.corvpak')]
NEW_ATLAS_DIR = 'assets/bundles_ui/texture'
MAX_SIDE = 256
# The families of names the code builds from a career (1-4) and a sex (0, 1), by their literal head.
FAMILIES = {
    'Carr_': ['Carr_%d' % c for c in range(1, 5)],
    'head_': ['head_%d_%d%s' % (c, x, tail) for c in range(1, 5) for x in (0, 1) for tail in ('', '_c')],
}
# Functions whose one return gives a name from literals (filled from the sources): name -> names.
RETURNS = {}
# Functions whose one return builds a name behind a literal head: name -> that head.
HEADS = {}
HEAD = re.compile(r'^(?:std::string\s*\(\s*)?"((?:[^"\\]|\\.)*)"')


def built_head(arg):
    """The literal head of a name the code builds: its own, or that of the builder it calls."""
    arg = arg.strip()
    lit = HEAD.match(arg)
    if lit:
        return json.loads('"' + lit.group(1) + '"')
    call = re.match(r'^(?:[A-Za-z_]\w*::)*([A-Za-z_]\w*)\s*\(', arg)
    return HEADS.get(call.group(1), '') if call else ''
ATLAS_NAME = re.compile(r'^[A-Za-z][A-Za-z0-9_]*_[Aa]tlas[0-9]*$')


# ---- JSON with the text spans of its objects ------------------------------------------------

class Obj(dict):
    """A JSON object that remembers where it lies in the text."""
    start = 0           # offset of '{'
    end = 0             # offset after '}'
    keys_at = None      # key -> offset of the key's opening quote


def parse_spanned(text):
    """Parses JSON, keeping each object's span and its keys' offsets."""
    ws = re.compile(r'\s*')
    strre = re.compile(r'"(?:[^"\\]|\\.)*"')
    num = re.compile(r'-?(?:0|[1-9]\d*)(?:\.\d+)?(?:[eE][+-]?\d+)?')

    def skip(i):
        return ws.match(text, i).end()

    def value(i):
        i = skip(i)
        c = text[i]
        if c == '{':
            o = Obj()
            o.start = i
            o.keys_at = {}
            i = skip(i + 1)
            if text[i] == '}':
                o.end = i + 1
                return o, i + 1
            while True:
                i = skip(i)
                m = strre.match(text, i)
                key = json.loads(m.group(0))
                o.keys_at[key] = i
                i = skip(m.end())
                assert text[i] == ':', i
                v, i = value(i + 1)
                o[key] = v
                i = skip(i)
                if text[i] == ',':
                    i += 1
                    continue
                assert text[i] == '}', i
                o.end = i + 1
                return o, i + 1
        if c == '[':
            out = []
            i = skip(i + 1)
            if text[i] == ']':
                return out, i + 1
            while True:
                v, i = value(i)
                out.append(v)
                i = skip(i)
                if text[i] == ',':
                    i += 1
                    continue
                assert text[i] == ']', i
                return out, i + 1
        if c == '"':
            m = strre.match(text, i)
            return json.loads(m.group(0)), m.end()
        for word, v in (('true', True), ('false', False), ('null', None)):
            if text.startswith(word, i):
                return v, i + len(word)
        m = num.match(text, i)
        return json.loads(m.group(0)), m.end()

    v, _ = value(0)
    return v


# ---- The shipped atlases --------------------------------------------------------------------

class Atlas:
    def __init__(self, name, path, doc=None):
        self.name = name
        self.path = path
        self.doc = doc or {'name': name, 'width': 0, 'height': 0, 'sprites': []}
        self.names = {s['name'] for s in self.doc['sprites']}
        self.added = []          # (name, width, height) in the order met
        self.fresh = doc is None

    def add(self, name, size):
        if name in self.names:
            return
        self.names.add(name)
        self.added.append((name, size[0], size[1]))


def read_atlases():
    atlases = {}
    for folder, suffix in ATLAS_DIRS:
        top = os.path.join(ROOT, folder)
        if not os.path.isdir(top):
            continue
        for bundle in sorted(os.listdir(top)):
            if not bundle.endswith(suffix):
                continue
            key = bundle[:-len(suffix)]
            path = os.path.join(top, bundle, key + '.atlas.json')
            if not os.path.isfile(path) or key in atlases:
                continue  # the first one the client finds
            with open(path, encoding='utf-8') as f:
                doc = json.load(f)
            atlases[key] = Atlas(doc.get('name', key), path, doc)
    return atlases


def next_pow2(n):
    p = 64
    while p < n:
        p *= 2
    return p


def pack(atlas):
    """Places the added sprites in rows below what the atlas holds; grows its declared size."""
    doc = atlas.doc
    sprites = doc['sprites']
    widest = max([w for _, w, _ in atlas.added] + [s['x'] + s['width'] for s in sprites] + [1])
    area = sum(w * h for _, w, h in atlas.added)
    width = max(doc.get('width', 0), next_pow2(widest), min(next_pow2(int((area * 1.3) ** 0.5)), 2048), 256)
    y = max([s['y'] + s['height'] for s in sprites] + [0])
    x, row = 0, 0
    for name, w, h in sorted(atlas.added, key=lambda a: (-a[2], a[0])):
        if x + w > width:
            x, y, row = 0, y + row, 0
        sprites.append({'name': name, 'x': x, 'y': y, 'width': w, 'height': h})
        x += w
        row = max(row, h)
    doc['width'] = width
    doc['height'] = max(doc.get('height', 0), min(next_pow2(y + row), 4096))


def atlas_text(doc):
    head = json.dumps({'name': doc['name'], 'width': doc['width'], 'height': doc['height']}, ensure_ascii=False)
    lines = [head[:-1] + ',', ' "sprites": [']
    body = [' ' * 2 + json.dumps(s, ensure_ascii=False) for s in doc['sprites']]
    lines.append(',\n'.join(body))
    lines.append(' ]}')
    return '\n'.join(l for l in lines if l) + '\n'


# ---- The templates and the names their code gives ------------------------------------------

def template_files():
    out = []
    for dirpath, _, files in os.walk(os.path.join(ROOT, 'src')):
        rel = os.path.relpath(dirpath, ROOT).split(os.sep)
        if 'ui' not in rel:
            continue
        at = len(rel) - 1 - rel[::-1].index('ui')  # the innermost "ui" folder
        panel = rel[at + 1] if at + 1 < len(rel) else None
        for f in sorted(files):
            if f.endswith('.json'):
                out.append((os.path.join(dirpath, f), panel or f[:-5]))
    scenes = os.path.join(ROOT, 'assets', 'scenes')
    for f in sorted(os.listdir(scenes)):
        if f.endswith('.json'):
            out.append((os.path.join(scenes, f), f[:-5]))
    return sorted(out)


def own_atlas_name(panel):
    if panel in OWN_ATLAS:
        return OWN_ATLAS[panel]
    name = re.sub(r'[^A-Za-z0-9_]', '_', panel)
    if not name[:1].isalpha():
        name = 'P' + name
    return name[:1].upper() + name[1:] + '_Atlas'


def atlas_of(field):
    if isinstance(field, dict) and field.get('asset') == 'atlas' and isinstance(field.get('path'), str):
        return field['path']
    if isinstance(field, str):
        return field
    return ''


class Widget:
    def __init__(self, tpl, path, fields):
        self.tpl = tpl
        self.path = path
        self.fields = fields
        self.atlas = atlas_of(fields.get('mAtlas')) if 'mAtlas' in fields else ''
        name = fields.get('mSpriteName', '')
        self.names = [name] if isinstance(name, str) and name else []
        # A stretched widget (a screen mask, a panel's frame) shows a small sprite scaled: no
        # sprite of a panel's atlas is larger than MAX_SIDE a side.
        self.size = tuple(min(max(int(fields.get(k, 100) or 100), 2), MAX_SIDE) for k in ('mWidth', 'mHeight'))
        self.code_atlas = False   # the code sets the atlas itself
        self.built = []           # literal heads of names the code builds at run time


class Template:
    def __init__(self, path, panel):
        self.path = path
        self.panel = panel
        with open(path, encoding='utf-8') as f:
            self.text = f.read()
        self.doc = parse_spanned(self.text)
        self.widgets = {}          # node path -> Widget (the first node of a path, as refs find it)
        self.components = []       # (type, fields)
        doc = self.doc if isinstance(self.doc, dict) else {}
        if isinstance(doc.get('roots'), list):
            # A scene: its roots by name, as its references spell them.
            for r in doc['roots']:
                if isinstance(r, dict) and isinstance(r.get('name'), str):
                    self.walk(r, r['name'])
        else:
            self.walk(doc.get('root', doc), '')

    def walk(self, node, path):
        if not isinstance(node, dict):
            return
        for c in node.get('components', []) or []:
            if not isinstance(c, dict) or not isinstance(c.get('type'), str):
                continue
            fields = c.get('fields')
            if not isinstance(fields, dict):
                fields = Obj()
            if c['type'] == 'UISprite' and path not in self.widgets:
                self.widgets[path] = Widget(self, path, fields)
            self.components.append((c['type'], fields))
        for ch in node.get('children', []) or []:
            if isinstance(ch, dict) and isinstance(ch.get('name'), str):
                self.walk(ch, ch['name'] if not path else path + '/' + ch['name'])


def after_quote(text, i):
    """Where the string or character literal opening at i ends (past its closing quote)."""
    j = i + 1
    while j < len(text) and text[j] != text[i]:
        j += 2 if text[j] == '\\' else 1
    return j + 1


def strip_comments(src):
    out = []
    i = 0
    n = len(src)
    while i < n:
        c = src[i]
        if c == '"' or c == "'":
            j = after_quote(src, i)
            out.append(src[i:j])
            i = j
        elif src.startswith('//', i):
            j = src.find('\n', i)
            i = n if j < 0 else j
        elif src.startswith('/*', i):
            j = src.find('*/', i)
            seg = src[i:n if j < 0 else j + 2]
            out.append('\n' * seg.count('\n'))
            i = n if j < 0 else j + 2
        else:
            out.append(c)
            i += 1
    return ''.join(out)


def call_argument(src, open_at):
    """The first argument of the call whose '(' is at open_at."""
    return split_top(src[open_at + 1:closing(src, open_at)], ',')[0]


LITERAL = re.compile(r'"((?:[^"\\]|\\.)*)"')
# Declared const: a variable a function fills names nothing.
CONSTANT_DEF = re.compile(r'\bconst(?:expr)?\b[^=;"]*\b([A-Za-z_]\w*)\s*=\s*"((?:[^"\\]|\\.)*)"\s*;')
LOOSE_CALL = re.compile(r'[)\]]\s*(?:->|\.)\s*SetSpriteName\s*\(')
MEMBER = re.compile(r'^[^\s#}].*?\b([A-Za-z_]\w*)::~?[A-Za-z_]\w*\s*\(', re.M)
CALL = re.compile(r'\b([A-Za-z_]\w*)\s*(?:\[[^\[\]]*\])?\s*(?:->|\.)\s*SetSpriteName\s*\(')


def string_constants(sources):
    out, twice = {}, set()
    for src in sources.values():
        for line in src.split('\n'):
            if len(line) > 300 or '"' not in line:
                continue
            for m in CONSTANT_DEF.finditer(line):
                if out.setdefault(m.group(1), m.group(2)) != m.group(2):
                    twice.add(m.group(1))
    for n in twice:
        out.pop(n, None)
    return out


def split_top(text, sep):
    """The pieces of a list split at `sep` outside strings and brackets."""
    out, depth, start, i = [], 0, 0, 0
    while i < len(text):
        c = text[i]
        if c in '"\'':
            i = after_quote(text, i)
            continue
        if c in '([{':
            depth += 1
        elif c in ')]}':
            depth -= 1
        elif c == sep and depth == 0:
            out.append(text[start:i].strip())
            start = i + 1
        i += 1
    out.append(text[start:].strip())
    return out


def closing(src, open_at):
    depth, i = 0, open_at
    while i < len(src):
        c = src[i]
        if c in '"\'':
            i = after_quote(src, i)
            continue
        if c in '([{':
            depth += 1
        elif c in ')]}':
            depth -= 1
            if depth == 0:
                return i
        i += 1
    return -1


def table_members(src, constants):
    """The text fields of the file's tables of structs: member name -> every value given it."""
    out = {'__locals__': string_constants({'': src})}
    for m in ROW_VAR.finditer(src):
        out.setdefault(('row', m.group(2)), set()).add('t_' + m.group(1))
    for m in re.finditer(r'\bstruct\s+([A-Za-z_]\w*)\s*\{', src):
        close = closing(src, m.end() - 1)
        if close < 0:
            continue
        members = []
        for decl in split_top(src[m.end():close], ';'):
            if not decl or decl.startswith(('static', 'using')) or ('(' in decl and '::*' not in decl):
                continue
            decl = re.split(r'[={]', decl, 1)[0]
            for d in split_top(decl, ','):
                n = re.search(r'([A-Za-z_]\w*)\s*(?:\[[^\]]*\])?\s*$', d)
                if n:
                    members.append(n.group(1))
        # Its tables (S name[] = {{...}, ...}) and its rows built in place (S{...}).
        struct = m.group(1)
        for t in re.finditer(r'\b' + struct + r'\s+[A-Za-z_]\w*\s*\[[^\]]*\]\s*=\s*\{|(?:^|[^\w\s]|\breturn)\s*'
                             + struct + r'\s*\{', src):
            tclose = closing(src, t.end() - 1)
            in_place = '[' not in t.group(0)
            body = src[t.end():tclose]
            for row in (['{' + body + '}'] if in_place else split_top(body, ',')):
                if len(row) < 2 or row[0] != '{' or row[-1] != '}':
                    continue
                for name, cell in zip(members, split_top(row[1:-1], ',')):
                    got = names_of(cell, constants, out) if ('"' in cell or cell.split(':')[-1] in constants
                                                            or cell in out.get('__locals__', {})) else None
                    if got:
                        out.setdefault(name, []).extend(got)
    return out


MEMBER_ACCESS = re.compile(r'^([A-Za-z_]\w*)\s*(?:\[[^\]]*\]|\([^()]*\))?\s*(?:\.|->)\s*([A-Za-z_]\w*)$')
ROW_VAR = re.compile(r'\bT_(base_\w+)\s*(?:const\s*)?[*&]\s*(?:const\s*)?([A-Za-z_]\w*)\s*[=;,)]')
_COLUMNS = {}


def column_values(table, column):
    """The names a config table's column holds (empty cells and "0" name nothing)."""
    if table not in _COLUMNS:
        rows = []
        path = os.path.join(ROOT, 'assets', 'config', table + '.csv')
        if os.path.isfile(path):
            with open(path, encoding='utf-8', newline='') as f:
                rows = [r for r in csv.reader(l for l in f if l.strip() and not l.startswith('#'))]
        _COLUMNS[table] = rows
    rows = _COLUMNS[table]
    if not rows or column not in rows[0]:
        return []
    c = rows[0].index(column)
    return sorted({r[c] for r in rows[1:] if c < len(r) and r[c] not in ('', '0')})


def choice(arg):
    """The two branches of a top-level `cond ? a : b`, or None."""
    depth, i, q, nested = 0, 0, -1, 0
    while i < len(arg):
        c = arg[i]
        if c in '"\'':
            i = after_quote(arg, i)
            continue
        if c in '([{':
            depth += 1
        elif c in ')]}':
            depth -= 1
        elif depth == 0 and c == '?':
            if q < 0:
                q = i
            else:
                nested += 1
        elif depth == 0 and c == ':' and q >= 0 and arg[i + 1:i + 2] != ':' and arg[i - 1:i] != ':':
            if nested == 0:
                return arg[q + 1:i].strip(), arg[i + 1:].strip()
            nested -= 1
        i += 1
    return None


def names_of(arg, constants, members=None):
    """The names an argument can give: literals, choices of them, string constants (a qualified
    name any file's, an unqualified one the file's own) and fields of the file's tables and config
    rows; None when it builds a name."""
    arg = arg.strip()
    while arg.startswith('(') and closing(arg, 0) == len(arg) - 1:
        arg = arg[1:-1].strip()
    branches = choice(arg)
    if branches:
        out = []
        for b in branches:
            got = names_of(b, constants, members)
            if got is None:
                return None
            out += got
        return out
    pieces = split_top(arg, '+')
    if len(pieces) > 1:
        # A name joined from pieces: every joining of what each piece gives.
        out = ['']
        for piece in pieces:
            got = [json.loads('"' + l.group(1) + '"') for l in [LITERAL.fullmatch(piece)] if l] or names_of(piece, constants, members)
            if not got:
                return None
            out = [a + b for a in out for b in got]
        return out
    call = re.match(r'^(?:[A-Za-z_]\w*::)*([A-Za-z_]\w*)\s*\((.*)\)$', arg)
    if call and call.group(1) in RETURNS and closing(arg, arg.index('(')) == len(arg) - 1:
        return list(RETURNS[call.group(1)])
    m = MEMBER_ACCESS.match(arg)
    if m and members is not None:
        got = []
        for table in members.get(('row', m.group(1)), ()):
            got += column_values(table, m.group(2))
        return got or list(members.get(m.group(2), [])) or None
    rest = LITERAL.sub('@', arg)
    if '+' in rest or '(' in rest.replace('std::string(@)', '@'):
        return None
    names = [json.loads('"' + m.group(1) + '"') for m in LITERAL.finditer(arg)]
    local = members.get('__locals__', constants) if members is not None else constants
    for q, ident in re.findall(r'(?<![\w:"])((?:[A-Za-z_]\w*::)*)([A-Za-z_]\w*)(?![\w(:])', rest):
        if ident in ('std', 'string', 'true', 'false'):
            continue
        pool = constants if q else local
        if ident in pool:
            names.append(pool[ident])
        else:
            return None
    return [n for n in names if n]


def code_names(templates):
    """Adds to each bound widget the names its panel's code gives it; marks those whose atlas the
    code sets. Returns the names given widgets no template binds, with their class's templates."""
    sources, raw = {}, {}
    for dirpath, _, files in os.walk(os.path.join(ROOT, 'src')):
        for f in files:
            if f.endswith(('.cpp', '.h')):
                p = os.path.join(dirpath, f)
                with open(p, encoding='utf-8', errors='replace') as fh:
                    raw[p] = fh.read()
                    sources[p] = strip_comments(raw[p])
    constants = string_constants(sources)
    # Functions that return one of a few literal names (a camp's flag).
    for p, src in sorted(sources.items()):
        for f in re.finditer(r'^std::string\s+(?:[A-Za-z_]\w*::)*([A-Za-z_]\w*)\s*\([^()]*\)\s*(?:const\s*)?\{', src, re.M):
            body = src[f.end():closing(src, f.end() - 1)]
            rets = re.findall(r'\breturn\s+([^;]+);', body)
            if len(rets) == 1 and '"' in rets[0]:
                got = names_of(rets[0], {}, None)
                if got:
                    RETURNS.setdefault(f.group(1), got)
                elif HEAD.match(rets[0].strip()):
                    HEADS.setdefault(f.group(1), built_head(rets[0]))
    loose = []
    by_type = {}
    for t in templates:
        for ctype, fields in t.components:
            by_type.setdefault(ctype, []).append((t, fields))
    # A base class's code drives the fields of the templates of the classes derived from it.
    derived = {}
    base = re.compile(r'\b(?:class|struct)\s+([A-Za-z_]\w*)\s*(?:final\s*)?:\s*public\s+(?:[A-Za-z_]\w*::)*([A-Za-z_]\w*)')
    for src in sources.values():
        for m in base.finditer(src):
            derived.setdefault(m.group(2), set()).add(m.group(1))
    grew = True
    while grew:
        grew = False
        for kids in derived.values():
            for k in list(kids):
                for g in derived.get(k, ()):
                    if g not in kids:
                        kids.add(g)
                        grew = True

    def bound(cls):
        out = list(by_type.get(cls, []))
        for k in sorted(derived.get(cls, ())):
            out += by_type.get(k, [])
        return out
    helpers = sprite_helpers(sources, constants)
    for p, src in sorted(sources.items()):
        if not p.endswith('.cpp') or ('SetSprite' not in src and 'SetAtlas' not in src
                                      and not any(h in src for h in helpers)):
            continue
        members = [(m.start(), m.group(1)) for m in MEMBER.finditer(src)]
        own = src + '\n' + sources.get(p[:-4] + '.h', '')
        tables = table_members(own, constants)

        def owner(at):
            cls = ''
            for start, c in members:
                if start > at:
                    break
                cls = c
            return cls

        for m in re.finditer(r'\b([A-Za-z_]\w*)\s*(?:\[[^\[\]]*\])?\s*(?:->|\.)\s*SetAtlas\s*\(', src):
            for t, fields in bound(owner(m.start())):
                for ref in refs(fields.get(m.group(1))):
                    w = t.widgets.get(ref)
                    if w:
                        w.code_atlas = True
        sets_atlas = {m.group(1) for m in re.finditer(
            r'\b([A-Za-z_]\w*)\s*(?:\[[^\]]*\])?\s*(?:->|\.)\s*SetAtlas\s*\(', src)}
        for m in CALL.finditer(src):
            arg = call_argument(src, m.end() - 1)
            names = names_of(arg, constants, tables)
            if names is None:
                # Built at run time from what the source does not hold: its literal head, if any,
                # tells the family of sprites it draws.
                # A choice keeps what each branch can tell: its names, or its head.
                known, heads, todo = [], [], [arg]
                while todo:
                    part = todo.pop(0)
                    got = names_of(part, constants, tables)
                    if got is not None:
                        known += got
                    elif choice(part):
                        todo += list(choice(part))
                    else:
                        heads.append(built_head(part))
                for t, fields in bound(owner(m.start())):
                    for ref in refs(fields.get(m.group(1))):
                        w = t.widgets.get(ref)
                        if w:
                            w.built += heads
                            if w.atlas or w.code_atlas:
                                w.names += [n for n in known if n not in w.names]
                continue
            if not names:
                continue
            cls = owner(m.start())
            owners = bound(cls)
            if not any(m.group(1) in fields for _, fields in owners):
                # A widget no template binds (a local, a child found by path): one of the
                # atlases its class's templates draw from holds the names.
                if m.group(1) not in sets_atlas:
                    loose.append(([t for t, _ in owners], names))
                continue
            for t, fields in owners:
                for ref in refs(fields.get(m.group(1))):
                    w = t.widgets.get(ref)
                    if w:
                        for n in names:
                            if n not in w.names:
                                w.names.append(n)
        # A bound field handed to a helper that names the sprite it is handed.
        for name, defs in helpers.items():
            # A call reaches the helper of its own file, or by its qualified name the one helper
            # of that name in the tree.
            src_dir = os.path.join(ROOT, 'src') + os.sep
            here = [d for d in defs if d[0] == p] or [d for d in defs if includes(raw[p], d[0], src_dir)]
            if here:
                where, index, names, head = here[0]
            elif len(defs) == 1:
                where, index, names, head = defs[0]
            else:
                continue
            for c in re.finditer(r'(::)?\b' + name + r'\s*\(', src):
                if where != p and not includes(raw[p], where, src_dir) and not c.group(1):
                    continue
                args = split_top(src[c.end():closing(src, c.end() - 1)], ',')
                if index >= len(args):
                    continue
                field = args[index].lstrip('*&').strip()
                if isinstance(names, tuple):
                    if names[1] >= len(args):
                        continue
                    given = args[names[1]]
                    call_names = names_of(given, constants, tables)
                    lit = re.match(r'^(?:std::string\s*\(\s*)?"((?:[^"\\]|\\.)*)"', given)
                    call_head = json.loads('"' + lit.group(1) + '"') if lit else ''
                else:
                    call_names, call_head = names, head
                for t, fields in bound(owner(c.start())):
                    for ref in refs(fields.get(field)):
                        w = t.widgets.get(ref)
                        if w and call_names is None:
                            w.built.append(call_head)
                        elif w:
                            w.names += [n for n in call_names if n not in w.names]
        for m in LOOSE_CALL.finditer(src):
            names = names_of(call_argument(src, m.end() - 1), constants, tables)
            if names:
                loose.append(([t for t, _ in bound(owner(m.start()))], names))
    return loose


def includes(text, header, src_dir):
    """Whether a source includes the header (a path below src/)."""
    return header.startswith(src_dir) and ('#include "' + header[len(src_dir):].replace(os.sep, '/') + '"') in text


def sprite_helpers(sources, constants):
    """The free functions that call SetSpriteName on one of their parameters (and give it no atlas),
    one of a name in the tree: name -> (file, parameter position, names or None, literal head)."""
    found = {}
    head_re = re.compile(r'^[A-Za-z_][\w:<>&*\s]*?\b([A-Za-z_]\w*)\s*\(')
    for p, src in sorted(sources.items()):
        if 'SetSpriteName' not in src:
            continue
        own = src + '\n' + (sources.get(p[:-4] + '.h', '') if p.endswith('.cpp') else '')
        tables = None
        for m in re.finditer(r'\b([A-Za-z_]\w*)\s*(?:->|\.)\s*SetSpriteName\s*\(', src):
            line = src.rfind('\n', 0, m.start())
            while line > 0 and (src[line + 1].isspace() or src[line + 1] in '#}'):
                line = src.rfind('\n', 0, line)
            start = line + 1
            first = src[start:src.find('\n', start)][:300]
            h = head_re.match(first)
            if not h or '::' in first[:h.start(1)]:
                continue
            popen = start + h.end() - 1
            pclose = closing(src, popen)
            if pclose < 0 or pclose > m.start():
                continue
            body_open = src.find('{', pclose)
            body = src[body_open:closing(src, body_open)] if body_open >= 0 else ''
            if 'SetAtlas' in body or 'LoadIconTexture' in body:
                continue  # it gives the sprite its atlas too, at run time
            params = [re.search(r'([A-Za-z_]\w*)\s*$', x) for x in split_top(src[popen + 1:pclose], ',')]
            params = [x.group(1) if x else '' for x in params]
            arg = call_argument(src, m.end() - 1)
            passed = re.sub(r'^std::move\((.*)\)$', r'\1', arg.strip()).strip()
            for i, x in enumerate(params):
                if x == m.group(1):
                    if passed in params:
                        # It hands on the name it is given: the caller's argument is the name.
                        found.setdefault(h.group(1), []).append((p, i, ('param', params.index(passed)), ''))
                        continue
                    if tables is None:
                        tables = table_members(own, constants)
                    lit = re.match(r'^(?:std::string\s*\(\s*)?"((?:[^"\\]|\\.)*)"', arg.strip())
                    found.setdefault(h.group(1), []).append(
                        (p, i, names_of(arg, constants, tables), json.loads('"' + lit.group(1) + '"') if lit else ''))
    out = {}
    for name, defs in found.items():
        for p in sorted({d[0] for d in defs}):
            mine = [d for d in defs if d[0] == p]
            if isinstance(mine[0][2], tuple):
                out.setdefault(name, []).append(mine[0])
                continue
            names = []
            for d in mine:
                names = None if names is None or d[2] is None or isinstance(d[2], tuple) else names + d[2]
            out.setdefault(name, []).append((p, mine[0][1], names, mine[0][3]))
    return out


def refs(field):
    out = []
    for f in field if isinstance(field, list) else [field]:
        if isinstance(f, dict) and isinstance(f.get('ref'), str):
            out.append(f['ref'])
    return out


# ---- Choosing and writing -------------------------------------------------------------------

def assign(templates, atlases, loose=()):
    """The atlas each widget gets (widget -> name); fills the atlases' additions."""
    chosen = {}

    def atlas(name):
        key = name.lower()
        if key not in atlases:
            atlases[key] = Atlas(name, os.path.join(ROOT, NEW_ATLAS_DIR, key + '.prefab.corvpak', key + '.atlas.json'))
        return atlases[key]

    for t in templates:
        own = own_atlas_name(t.panel)
        # Its own atlas, the shared ones, then those the template already names elsewhere.
        candidates = [own.lower()] + [a.lower() for a in SHARED]
        candidates += sorted({w.atlas.lower() for w in t.widgets.values() if w.atlas} - set(candidates))
        for path in sorted(t.widgets):
            w = t.widgets[path]
            if w.atlas and not w.code_atlas and ATLAS_NAME.match(w.atlas):
                # A family of names built at run time from a career and a sex, unless the atlas
                # already ships names of that head (a family with its own tail, "head_1_0_q").
                for h in w.built:
                    if h and any(n.startswith(h) for n in atlas(w.atlas).names):
                        continue
                    for n in FAMILIES.get(h, ()):
                        atlas(w.atlas).add(n, w.size)
            if not w.names:
                if w.built and not w.atlas and not w.code_atlas:
                    # Its names are built at run time: the atlas holding their family, else its panel's own.
                    heads = [h for h in w.built if h]
                    pick = next((atlases[k] for k in candidates if k in atlases and heads and
                                 any(n.startswith(h) for h in heads for n in atlases[k].names)), None)
                    pick = pick or atlas(own)
                    chosen[w] = pick.name
                    for h in heads:
                        for n in FAMILIES.get(h, ()):
                            pick.add(n, w.size)
                continue
            if w.atlas:
                if ATLAS_NAME.match(w.atlas):
                    for n in w.names:
                        atlas(w.atlas).add(n, w.size)
                continue
            if w.code_atlas:
                # The code gives it its atlas with the names it sets: the template's own name
                # decides the one it starts with.
                w.names = w.names[:1] if w.fields.get('mSpriteName') else []
                if not w.names:
                    continue
            pick = next((atlases[k] for k in candidates if k in atlases and all(n in atlases[k].names for n in w.names)), None)
            if pick is None:
                pick = atlas(own)
                for n in w.names:
                    pick.add(n, w.size)
            chosen[w] = pick.name
            if not w.code_atlas:
                for h in w.built:
                    for n in FAMILIES.get(h, ()):
                        pick.add(n, w.size)
    # A loose widget's names: in an atlas its class's templates draw from (their panel's own
    # first, then the common one); of a class no template carries, in any shipped atlas, else
    # the common one.
    for owners, names in loose:
        used = []
        for t in sorted(set(owners), key=lambda t: t.path):
            mine = {chosen.get(w) or w.atlas for w in t.widgets.values()} - {''}
            used += sorted(mine, key=lambda a: (a != own_atlas_name(t.panel), a != 'Common_Atlas', a))
        for n in names:
            if used:
                if not any(n in atlas(a).names for a in used):
                    atlas(used[0]).add(n, (100, 100))
            elif not any(n in a.names for a in atlases.values()):
                atlas('Common_Atlas').add(n, (100, 100))
    return chosen


def template_edits(t, chosen):
    """The template's text with an atlas reference for each chosen widget."""
    inserts = []
    for w in t.widgets.values():
        name = chosen.get(w)
        if not name or 'mAtlas' in w.fields or not isinstance(w.fields, Obj) or not w.fields.keys_at:
            continue
        ref = '"mAtlas": {"asset": "atlas", "path": %s}' % json.dumps(name, ensure_ascii=False)
        first = min(w.fields.keys_at.values())
        line_start = t.text.rfind('\n', 0, first) + 1
        if t.text[line_start:first].strip() == '':
            inserts.append((line_start, t.text[line_start:first] + ref + ',\n'))
        else:
            inserts.append((first, ref + ', '))
    text = t.text
    for at, piece in sorted(inserts, reverse=True):
        text = text[:at] + piece + text[at:]
    return text


def main():
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument('--atlases', action='store_true', help='write the atlases only')
    ap.add_argument('--templates', action='store_true', help='write the templates only')
    ap.add_argument('--check', action='store_true', help='write nothing; exit 1 when a run would change a file')
    args = ap.parse_args()
    both = not args.atlases and not args.templates
    templates = [Template(p, panel) for p, panel in template_files()]
    loose = code_names(templates)
    atlases = read_atlases()
    chosen = assign(templates, atlases, loose)
    changes = []
    if args.atlases or both:
        for a in atlases.values():
            if not a.added and not a.fresh:
                continue
            pack(a)
            changes.append((a.path, atlas_text(a.doc)))
    if args.templates or both:
        for t in templates:
            text = template_edits(t, chosen)
            if text != t.text:
                changes.append((t.path, text))
    for path, text in changes:
        rel = os.path.relpath(path, ROOT)
        if args.check:
            print(rel)
            continue
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, 'w', encoding='utf-8') as f:
            f.write(text)
        print('wrote', rel)
    if args.check and changes:
        return 1
    return 0


if __name__ == '__main__':
    sys.exit(main())
