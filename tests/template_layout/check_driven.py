#!/usr/bin/env python3
"""Every object the code of a panel, tip or page drives carries, in its shipped template, what
that needs. The code is read for what each game class does with its serialised fields, the
templates for what those fields point at:

  fill   a field the code fills (SetFillAmount) points at a filled sprite
  tap    a field the code binds a tap to (UIEventListener::Get) points at an object with a
         collider and something shown on it or under it
  cell   an item cell (GuiBagItem) shipped in a template has its icon
  part   an item cell the code calls a part setter on (SetMask, SetLable, SetDownName, ...)
         carries the parts that setter needs, since the setter returns early without them: a
         cell field the class calls it on directly, and the cells a class makes from a template
         field (cells.txt beside this script: one "Class.field[/path below it] | Setter | why"
         a line)
  bar    a progress bar or slider (UIProgressBar, UISlider) has its foreground bound (mFG) to
         a widget: without one the bar draws no value
  atlas  a field the code looks sprites up in (->GetSprite) is given, as an atlas that holds a
         sprite of every prefix the class names (a literal ending in "_" or a single letter)
  bind   a tap handler a template must bind is bound by some template (bound.txt beside this
         script: one "Class.Method | why" a line)
  place  a part the code shows with one face lies under that face (placed.txt beside this
         script: one "Class.field | Class.face | why" a line: what the field points at lies
         at or below what the face field points at)
  head   a portrait widget (HeadControl) binds its custom picture (CustomHead) to a texture
         in its template: without one an uploaded portrait shows only the frame
  own    an item cell (GuiBagItem) and a slot box (BoxItem) give the atlases their own frames,
         marks and effects are drawn from, each an atlas the package holds: without one those
         sprites have no atlas and draw nothing

The faults not mended yet are listed in driven_open.txt beside this script, each line
"template | what" with a note above it; the check fails on any other, and on a listed one that
no longer shows.

Usage: check_driven.py SOURCE_DIR        (the project root)
       check_driven.py --self-test
"""
import glob
import json
import os
import re
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
# What shows on an object: a widget, or the model a model holder loads.
WIDGETS = {'UISprite', 'UITexture', 'UILabel', 'UIWidget', 'RichText', 'UI2DSprite', 'UIFlyWord', 'GuiModelBag'}
# The bars that draw their value by sizing or filling their foreground.
BARS = ('UIProgressBar', 'UISlider')
# An item cell shows its item through its icon (a count and a quality frame are the cell's own
# choice: a drop list's cells show icons alone).
CELL_PARTS = ('IconSprite',)
# The atlases a widget's code draws its own sprites from; the template gives each.
OWN_ATLASES = {'GuiBagItem': ('DefaultAtlas', 'OrderAtlas'), 'BoxItem': ('DefaultAtlas',)}

# What each part setter of an item cell needs; without it the call returns and shows nothing.
CELL_SETTERS = {
    'SetMask': ('MaskSprite',), 'SetRedMask': ('MaskSprite',), 'SetMaskSprite': ('MaskSprite',),
    'SetLable': ('LableName', 'LableObj'), 'SetDownName': ('DownName',), 'SetHaveNum': ('HaveNum',),
    'SetEquipLevel': ('EquipLevel',), 'SetEffect': ('Eff',), 'SetAddSpriteState': ('AddSprite',),
    'SetArrow': ('ArrowSprite',), 'SetSelect': ('SelectedSprite',), 'SetQualSprite': ('QualSprite',),
}
SETTER_NAMES = '|'.join(CELL_SETTERS)

CORV_TYPE = re.compile(r'CORV_TYPE(?:_NAMED)?\(\s*(\w+)\s*,(.*?)\);', re.S)
FIELD = re.compile(r'Field\(\s*"(\w+)"\s*,\s*&\s*(?:\w+::)*(\w+)\s*\)')
# for (auto& x : member) / for (const Ref<T>& x : {a, b}): what the loop's body does with x it
# does with each member named
RANGE_FOR = re.compile(r'for\s*\((?:[^;:()]|::)*?\b(\w+)\s*:(?!:)\s*(\{[^{}]*\}|[\w.>-]+)\s*\)')
# auto& x = member[i];
ALIAS = re.compile(r'\b(\w+)\s*=\s*(\w+)\s*\[[^\]]*\]\s*;')
BODY = 600  # how far a loop's body or an element taken out is read


def strip_comments(text):
    text = re.sub(r'//[^\n]*', '', text)
    return re.sub(r'/\*.*?\*/', '', text, flags=re.S)


def read_code(src):
    """{class: {member: json field}}, {class: [code text]}."""
    fields, code = {}, {}
    # The toolkit's and the engine's own classes lay templates out; the game's drive them.
    files = [f for f in glob.glob(os.path.join(src, '**', '*.cpp'), recursive=True) +
             glob.glob(os.path.join(src, '**', '*.h'), recursive=True)
             if os.path.relpath(f, src).split(os.sep)[0] not in ('uikit', 'engine')]
    texts = {}
    for f in files:
        texts[f] = strip_comments(open(f, encoding='utf-8', errors='replace').read())
    for f, t in texts.items():
        for m in CORV_TYPE.finditer(t):
            table = fields.setdefault(m.group(1), {})
            for fm in FIELD.finditer(m.group(2)):
                table[fm.group(2)] = fm.group(1)
    for f, t in texts.items():
        # The classes whose functions the file defines (not those it only calls).
        defined = set(re.findall(r'^[^\n;{}]*?\b(\w+)::~?\w+\s*\([^;{}]*\)\s*(?:const\s*)?(?:noexcept\s*)?'
                                 r'(?:override\s*)?(?::[^;{}]*)?\{', t, re.M))
        if re.search(r'CORV_TYPE', t):
            defined |= set(re.findall(r'CORV_TYPE(?:_NAMED)?\(\s*(\w+)', t))
        for cls in defined & set(fields):
            code.setdefault(cls, []).append(t)
    return fields, code


def uses(text, name):
    """What text does with name: 'fill', 'tap', 'atlas'."""
    e, sub = re.escape(name), r'(?:\s*\[[^\]]*\])?'
    got = set()
    if re.search(r'\b' + e + sub + r'\s*->\s*SetFillAmount\s*\(', text):
        got.add('fill')
    if re.search(r'UIEventListener::Get\(\s*\*?\s*' + e + sub + r'\s*(?:->\s*gameObject\(\)\s*)?\)', text):
        got.add('tap')
    if re.search(r'\b' + e + r'\s*->\s*GetSprite\s*\(', text):
        got.add('atlas')
    if any(setter in text for setter in CELL_SETTERS):
        for setter in re.findall(r'\b' + e + sub + r'\s*(?:->|\.)\s*(' + SETTER_NAMES + r')\s*\(', text):
            got.add('set:' + setter)
    return got


def driven(fields, code):
    """{class: {'fill': {json field}, 'tap': {...}, 'atlas': {...}}}."""
    out = {}
    for cls, texts in code.items():
        members = fields.get(cls, {})
        kinds = {'fill': set(), 'tap': set(), 'atlas': set(), 'part': set()}

        def add(k, field):
            if k.startswith('set:'):
                kinds['part'].add((field, k[4:]))
            else:
                kinds[k].add(field)
        for t in texts:
            for member, field in members.items():
                for k in uses(t, member):
                    add(k, field)
            for m in RANGE_FOR.finditer(t):
                var, over = m.group(1), m.group(2)
                names = re.findall(r'\w+', over) if over.startswith('{') else [re.findall(r'\w+', over)[-1]]
                body = t[m.end():m.end() + BODY]
                for n in names:
                    if n in members:
                        for k in uses(body, var) - {'atlas'}:
                            add(k, members[n])
            for m in ALIAS.finditer(t):
                if m.group(2) in members:
                    for k in uses(t[m.end():m.end() + BODY], m.group(1)) - {'atlas'}:
                        add(k, members[m.group(2)])
        if any(kinds.values()):
            out[cls] = kinds
    return out


def load_json(path):
    try:
        return json.load(open(path, encoding='utf-8'))
    except (OSError, ValueError):
        return None


def nodes(doc):
    """(path below the template's root, node) of every node; for a scene, paths from each root."""
    def walk(n, path):
        yield path, n
        for ch in n.get('children', []) or []:
            yield from walk(ch, (path + '/' if path else '') + ch.get('name', ''))
    if isinstance(doc, dict) and isinstance(doc.get('root'), dict):
        yield from walk(doc['root'], '')
    elif isinstance(doc, dict):
        for r in doc.get('roots', []) or []:
            yield from walk(r, r.get('name', ''))


def refs(value):
    if isinstance(value, dict) and 'ref' in value:
        yield value['ref']
    elif isinstance(value, list):
        for v in value:
            yield from refs(v)


def strings(value):
    """Every text inside a field value (the method names its event bindings give, among them)."""
    if isinstance(value, str):
        yield value
    elif isinstance(value, dict):
        for v in value.values():
            yield from strings(v)
    elif isinstance(value, list):
        for v in value:
            yield from strings(v)


def comps(node):
    return [c for c in node.get('components', []) or [] if isinstance(c, dict)]


def shows(node):
    if any(c.get('type') in WIDGETS for c in comps(node)):
        return True
    return any(shows(ch) for ch in node.get('children', []) or [])


def atlas_files(root):
    """{lower-case atlas name: its description file} of every atlas below assets/ (a template
    names an atlas in any case)."""
    got = _ATLAS_FILES.get(root)
    if got is None:
        got = {}
        for f in sorted(glob.glob(os.path.join(root, 'assets', '**', '*.atlas.json'), recursive=True)):
            got.setdefault(os.path.basename(f)[:-len('.atlas.json')].lower(), f)
        _ATLAS_FILES[root] = got
    return got


_ATLAS_FILES = {}


def atlas_sprites(root, ref):
    """The sprite names of an atlas a field gives ({"asset": "atlas", "path": P}), or None."""
    if not (isinstance(ref, dict) and ref.get('asset') == 'atlas' and isinstance(ref.get('path'), str)
            and ref.get('path')):
        return None
    f = atlas_files(root).get(ref['path'].lower())
    doc = load_json(f) if f else None
    if doc:
        return {s.get('name', '') for s in doc.get('sprites', [])}
    return None


def components(root, templates):
    """(template path below root, its nodes by path, node path, component) of every component."""
    for path in templates:
        doc = load_json(path)
        if doc is None:
            continue
        rel = os.path.relpath(path, root)
        by_path = dict(nodes(doc))
        for where, node in by_path.items():
            for c in comps(node):
                yield rel, by_path, where, c


def judge(root, templates, drive, class_prefixes, bound_rules, code_texts):
    found = []
    bound_anywhere = set()
    for rel, by_path, where, c in components(root, templates):
        t = c.get('type')
        fs = c.get('fields') or {}
        bound_anywhere.update(strings(fs))
        if t == 'GuiBagItem':
            lacking = [p for p in CELL_PARTS if not list(refs(fs.get(p)))]
            if lacking:
                found.append(f'{rel} | an item cell without its parts: {where} (no {", ".join(lacking)})')
        for field in OWN_ATLASES.get(t, ()):
            if atlas_sprites(root, fs.get(field)) is None:
                found.append(f'{rel} | a widget without the atlas it draws its own sprites from: {where} {t}.{field}')
        if t in BARS:
            fg = [by_path.get(r) for r in refs(fs.get('mFG'))]
            if not fg or not any(n is not None and any(x.get('type') in WIDGETS for x in comps(n)) for n in fg):
                found.append(f'{rel} | a bar without its foreground: {where} {t}')
        kinds = drive.get(t)
        if not kinds:
            continue
        for field in sorted(kinds['fill']):
            for r in refs(fs.get(field)):
                target = by_path.get(r)
                sprite = next((x for x in comps(target) if x.get('type') == 'UISprite'), None) if target else None
                if sprite is None or (sprite.get('fields') or {}).get('mType') != 3:
                    found.append(f'{rel} | a fill on a sprite that is not filled: {where} {t}.{field} -> {r}')
        for field in sorted(kinds['tap']):
            for r in refs(fs.get(field)):
                target = by_path.get(r)
                if target is None:
                    continue
                if not any(x.get('type') == 'BoxCollider' for x in comps(target)) or not shows(target):
                    found.append(f'{rel} | a tap on an object without a collider or anything shown: '
                                 f'{where} {t}.{field} -> {r}')
        for field in sorted(kinds['atlas']):
            sprites = atlas_sprites(root, fs.get(field))
            if sprites is None:
                found.append(f'{rel} | sprites looked up in an atlas the template does not give: {where} {t}.{field}')
                continue
            for prefix in sorted(class_prefixes.get(t, ())):
                if not any(s.startswith(prefix) for s in sprites):
                    found.append(f'{rel} | an atlas without the sprites the code names: {where} {t}.{field} '
                                 f'has no "{prefix}"')
    for cls_method, why in bound_rules:
        method = cls_method.split('.')[-1]
        if method not in bound_anywhere:
            found.append(f'* | a tap handler no template binds: {cls_method} ({why})')
    return found


def cell_of(node):
    return next((c for c in comps(node) if c.get('type') == 'GuiBagItem'), None) if node else None


def judge_parts(root, templates, drive, rules):
    """Item cells without the parts the setters their code calls need. drive gives the cell fields
    a class calls setters on directly; rules (Class.field[/path], Setter, why) the cells it makes
    from a template field."""
    found = []
    met = set()
    for rel, by_path, where, c in components(root, templates):
        t = c.get('type')
        fs = c.get('fields') or {}
        wanted = [(field, '', setter, False) for field, setter in sorted((drive.get(t) or {}).get('part', ()))]
        for what, setter, _why in rules:
            cls, _, rest = what.partition('.')
            field, _, below = rest.partition('/')
            if cls == t:
                wanted.append((field, below, setter, True))
        for field, below, setter, listed in wanted:
            for r in refs(fs.get(field)):
                if listed:
                    met.add(f'{t}.{field}')
                # "*" below a field: every cell directly under what it points at
                targets = ([w for w in by_path if w.startswith(r + '/') and '/' not in w[len(r) + 1:]
                            and cell_of(by_path[w])] if below == '*'
                           else [r + '/' + below if below else r])
                for target in targets:
                    found += cell_lacks(rel, by_path, where, t, field, target, setter, listed)
    for what, setter, why in rules:
        if what.partition('/')[0] not in met:
            found.append(f'* | an item cell listed in cells.txt that no template gives: {what} ({why})')
    return found


def cell_lacks(rel, by_path, where, t, field, target, setter, listed):
    """The fault of one cell a setter runs on, if it lacks what the setter needs."""
    cell = cell_of(by_path.get(target))
    if cell is None:
        return [f'{rel} | an item cell listed in cells.txt that is no cell: {where} {t}.{field} -> {target}'] if listed else []
    have = cell.get('fields') or {}
    lacking = [p for p in CELL_SETTERS[setter] if not any(x in by_path for x in refs(have.get(p)))]
    if not lacking:
        return []
    return [f'{rel} | an item cell without the parts its code sets: {where} {t}.{field} -> {target} '
            f'(no {", ".join(lacking)} for {setter})']


def judge_heads(root, templates):
    """Portrait widgets whose custom-picture field points at no texture of their template."""
    found = []
    for rel, by_path, where, c in components(root, templates):
        if c.get('type') != 'HeadControl':
            continue
        targets = list(refs((c.get('fields') or {}).get('CustomHead')))
        if not any(r in by_path and any(x.get('type') == 'UITexture' for x in comps(by_path[r])) for r in targets):
            found.append(f'{rel} | a head widget without its custom picture: {where} (HeadControl.CustomHead)')
    return found


def read_cells(path):
    rules = []
    if os.path.exists(path):
        for line in open(path, encoding='utf-8'):
            line = line.strip()
            if line and not line.startswith('#'):
                parts = [x.strip() for x in line.split('|')]
                if len(parts) != 3 or parts[1] not in CELL_SETTERS:
                    raise SystemExit(f'{path}: not "Class.field[/path] | Setter | why" with a known setter: {line}')
                rules.append(tuple(parts))
    return rules


def judge_placed(root, templates, rules):
    """Faults of the placement rules: (Class.field, Class.face, why)."""
    found = []
    for rel, _, where, c in components(root, templates):
        fs = c.get('fields') or {}
        for what, face, why in rules:
            cls, _, field = what.partition('.')
            if c.get('type') != cls:
                continue
            faces = list(refs(fs.get(face.partition('.')[2])))
            for r in refs(fs.get(field)):
                if not any(r == f or r.startswith(f + '/') for f in faces):
                    found.append(f'{rel} | a part outside the face it belongs to: {where} {what} -> {r} '
                                 f'is not under {face} ({why})')
    return found


def sprite_prefixes(code, drive):
    """The sprite-name prefixes a class that looks sprites up names: literals ending in "_", or a
    single letter followed by digits in the code ("m" + a digit)."""
    out = {}
    for cls, kinds in drive.items():
        if not kinds['atlas']:
            continue
        got = set()
        for t in code.get(cls, []):
            for lit in re.findall(r'return\s+"([^"\\]*)"\s*;', t):
                if re.fullmatch(r'[A-Za-z]+_|[A-Za-z]', lit):
                    got.add(lit)
        out[cls] = got
    return out


def read_bound(path):
    rules = []
    if os.path.exists(path):
        for line in open(path, encoding='utf-8'):
            line = line.strip()
            if line and not line.startswith('#'):
                what, _, why = line.partition('|')
                rules.append((what.strip(), why.strip()))
    return rules


def read_rows(path, form):
    """The rows of a list beside this script, each of the three "|"-separated columns form names."""
    rules = []
    if os.path.exists(path):
        for line in open(path, encoding='utf-8'):
            line = line.strip()
            if line and not line.startswith('#'):
                parts = [x.strip() for x in line.split('|')]
                if len(parts) != 3:
                    raise SystemExit(f'{path}: not "{form}": {line}')
                rules.append(tuple(parts))
    return rules


def read_placed(path):
    return read_rows(path, 'Class.field | Class.face | why')


def templates_of(root):
    out = [p for p in glob.glob(os.path.join(root, 'src', '**', '*.json'), recursive=True) if '/ui/' in p]
    out += glob.glob(os.path.join(root, 'assets', 'scenes', '*.json'))
    return sorted(out)


def check(root, open_list, out=print):
    fields, code = read_code(os.path.join(root, 'src'))
    drive = driven(fields, code)
    prefixes = sprite_prefixes(code, drive)
    found = judge(root, templates_of(root), drive, prefixes, read_bound(os.path.join(HERE, 'bound.txt')), code)
    found += judge_placed(root, templates_of(root), read_placed(os.path.join(HERE, 'placed.txt')))
    found += judge_parts(root, templates_of(root), drive, read_cells(os.path.join(HERE, 'cells.txt')))
    found += judge_heads(root, templates_of(root))
    kinds = ('a fill on', 'a tap on', 'an item cell', 'a bar without', 'sprites looked up', 'an atlas without', 'a tap handler',
             'a part outside', 'a head widget', 'a widget without')
    return report(found, open_list, kinds, out)


def report(found, open_list, kinds, out):
    """Prints the faults found that the open list does not hold and the listed ones no longer
    found; true when there are none."""
    listed = set()
    if os.path.exists(open_list):
        for line in open(open_list, encoding='utf-8'):
            line = line.rstrip('\n')
            if line and not line.startswith('#') and any(f'| {k}' in line for k in kinds):
                listed.add(line)
    faults = [f for f in found if f not in listed]
    gone = sorted(listed - set(found))
    for f in faults:
        out('not carried: ' + f)
    for g in gone:
        out(f'listed in {os.path.basename(open_list)} but no longer seen: ' + g)
    out(f'{len(found)} found, {len(listed)} listed as open, {len(faults)} new, {len(gone)} mended but listed')
    return not faults and not gone


SELF = {
    'src/game/Bars.cpp': '''
CORV_TYPE(Bars, engine::Behaviour, Field("Bar", &Bars::Bar), Field("Cards", &Bars::Cards), Field("Atlas", &Bars::Atlas));
void Bars::Update() {
    Bar->SetFillAmount(0.5f);
    for (const auto& c : Cards) UIEventListener::Get(c->gameObject())->onClick = nullptr;
    const UISpriteData* s = Atlas->GetSprite(Prefix() + "1");
}
const char* Bars::Prefix() { return "hp_"; }
''',
    'src/game/ui/Pad_Bars.json': json.dumps({'root': {'name': 'Pad_Bars', 'components': [
        {'type': 'Bars', 'fields': {'Bar': {'ref': 'Bar', 'component': 'UISprite'},
                                    'Cards': [{'ref': 'Card0'}, {'ref': 'Card1'}],
                                    'Atlas': {'asset': 'atlas', 'path': 'bars'}}}],
        'children': [
            {'name': 'Bar', 'components': [{'type': 'UISprite', 'fields': {'mSpriteName': 'bar'}}]},
            {'name': 'Card0', 'components': [{'type': 'BoxCollider'}, {'type': 'UISprite'}]},
            {'name': 'Card1', 'components': []},
            {'name': 'Cell', 'components': [{'type': 'GuiBagItem', 'fields': {}}]},
            {'name': 'Box', 'components': [{'type': 'BoxItem', 'fields': {
                'DefaultAtlas': {'asset': 'atlas', 'path': 'Lost_Atlas'}}}]},
            {'name': 'Hp', 'components': [{'type': 'UISlider', 'fields': {'mValue': 0.5}}],
             'children': [{'name': 'Foreground', 'components': [{'type': 'UISprite'}]}]}]}}),
    'assets/bundles_ui/texture/bars.atlas.json': json.dumps({'name': 'bars', 'sprites': [{'name': 'mp_1'}]}),
}


def self_test():
    def run(files, want, bound=()):
        with tempfile.TemporaryDirectory() as d:
            for rel, text in files.items():
                os.makedirs(os.path.dirname(os.path.join(d, rel)), exist_ok=True)
                open(os.path.join(d, rel), 'w').write(text)
            fields, code = read_code(os.path.join(d, 'src'))
            drive = driven(fields, code)
            found = judge(d, templates_of(d), drive, sprite_prefixes(code, drive), list(bound), code)
            assert sorted(found) == sorted(want), '\n'.join(sorted(found))

    t = 'src/game/ui/Pad_Bars.json'
    faults = [
        f'{t} | a fill on a sprite that is not filled:  Bars.Bar -> Bar',
        f'{t} | a tap on an object without a collider or anything shown:  Bars.Cards -> Card1',
        f'{t} | an item cell without its parts: Cell (no IconSprite)',
        f'{t} | a widget without the atlas it draws its own sprites from: Cell GuiBagItem.DefaultAtlas',
        f'{t} | a widget without the atlas it draws its own sprites from: Cell GuiBagItem.OrderAtlas',
        f'{t} | a widget without the atlas it draws its own sprites from: Box BoxItem.DefaultAtlas',
        f'{t} | a bar without its foreground: Hp UISlider',
        f'{t} | an atlas without the sprites the code names:  Bars.Atlas has no "hp_"',
        '* | a tap handler no template binds: Bars.OnClickStar (the bar page binds it)',
    ]
    run(SELF, faults, [('Bars.OnClickStar', 'the bar page binds it')])
    mended = dict(SELF)
    doc = json.loads(SELF[t])
    kids = doc['root']['children']
    kids[0]['components'][0]['fields'].update({'mType': 3})
    kids[2]['components'] = [{'type': 'BoxCollider'}, {'type': 'UISprite'}]
    kids[3]['components'][0]['fields'] = {p: {'ref': 'Cell'} for p in CELL_PARTS}
    # the atlases named in another case than their files
    kids[3]['components'][0]['fields'].update({'DefaultAtlas': {'asset': 'atlas', 'path': 'Bars'},
                                               'OrderAtlas': {'asset': 'atlas', 'path': 'BARS'}})
    kids[4]['components'][0]['fields']['DefaultAtlas']['path'] = 'Bars'
    kids[5]['components'][0]['fields']['mFG'] = {'ref': 'Hp/Foreground', 'component': 'UISprite'}
    doc['root']['components'].append({'type': 'UIEventListener', 'fields': {'onClick': 'OnClickStar'}})
    mended[t] = json.dumps(doc)
    mended['assets/bundles_ui/texture/bars.atlas.json'] = json.dumps({'name': 'bars', 'sprites': [{'name': 'hp_1'}]})
    run(mended, [], [('Bars.OnClickStar', 'the bar page binds it')])
    with tempfile.TemporaryDirectory() as d:
        placed = {'src/game/ui/Pad_Card.json': json.dumps({'root': {'name': 'Pad_Card', 'components': [
            {'type': 'Card', 'fields': {'back': {'ref': 'Back'}, 'Reward': {'ref': 'Reward'}, 'Mark': {'ref': 'Back/Mark'}}}],
            'children': [{'name': 'Back', 'children': [{'name': 'Mark'}]}, {'name': 'Reward'}]}})}
        for rel, text in placed.items():
            os.makedirs(os.path.dirname(os.path.join(d, rel)), exist_ok=True)
            open(os.path.join(d, rel), 'w').write(text)
        got = judge_placed(d, templates_of(d), [('Card.Reward', 'Card.back', 'on the back'), ('Card.Mark', 'Card.back', 'on the back')])
        assert got == ['src/game/ui/Pad_Card.json | a part outside the face it belongs to:  Card.Reward -> Reward '
                       'is not under Card.back (on the back)'], got
    noatlas = dict(mended)
    doc['root']['components'][0]['fields'].pop('Atlas')
    noatlas[t] = json.dumps(doc)
    run(noatlas, [f'{t} | sprites looked up in an atlas the template does not give:  Bars.Atlas'],
        [('Bars.OnClickStar', 'the bar page binds it')])
    parts_self_test()
    heads_self_test()
    print('self-test passed')
    return True


def parts_self_test():
    """A cell field set directly, a cell cloned from a template field and a grid of cells, each
    without the part its setter needs; then with it."""
    code = {'src/game/Rows.cpp': '''
CORV_TYPE(Rows, engine::Behaviour, Field("Item", &Rows::Item), Field("Temp", &Rows::Temp), Field("Grid", &Rows::Grid));
void Rows::Show(bool on) {
    if (Item) Item->SetMask(on);
    for (auto& c : Clone(Temp)) c->SetLable(true, "x", -1);
}
'''}

    def cell(name, **parts):
        return {'name': name, 'components': [{'type': 'GuiBagItem', 'fields': {
            'IconSprite': {'ref': name + '/Icon'}, **{p: {'ref': r} for p, r in parts.items()}}}],
            'children': [{'name': 'Icon'}, {'name': 'Mask'}, {'name': 'Lable', 'children': [{'name': 'Name'}]}]}

    def tree(mended):
        kids = [cell('Item', **({'MaskSprite': 'Item/Mask'} if mended else {})),
                cell('Temp', **({'LableName': 'Temp/Lable/Name', 'LableObj': 'Temp/Lable'} if mended else
                                {'LableName': 'Temp/Lable/Name', 'LableObj': 'Temp/Gone'})),
                {'name': 'Grid', 'children': [cell('Grid/0'), cell('Grid/1', **({'Eff': 'Grid/1/Mask'} if mended else {}))]}]
        for k in kids[2]['children']:
            k['name'] = k['name'].split('/')[-1]
            k['components'][0]['fields']['IconSprite']['ref'] = 'Grid/' + k['name'] + '/Icon'
        kids[2]['children'][0]['components'][0]['fields']['Eff'] = {'ref': 'Grid/0/Mask'}
        return {'src/game/ui/Pad_Rows.json': json.dumps({'root': {'name': 'Pad_Rows', 'components': [
            {'type': 'Rows', 'fields': {'Item': {'ref': 'Item'}, 'Temp': {'ref': 'Temp'}, 'Grid': {'ref': 'Grid'}}}],
            'children': kids}}), **code}

    rules = [('Rows.Temp', 'SetLable', 'marked'), ('Rows.Grid/*', 'SetEffect', 'glows'),
             ('Rows.Lost', 'SetMask', 'dimmed')]
    t = 'src/game/ui/Pad_Rows.json'
    for mended, want in ((False, [
            f'{t} | an item cell without the parts its code sets:  Rows.Item -> Item (no MaskSprite for SetMask)',
            f'{t} | an item cell without the parts its code sets:  Rows.Temp -> Temp (no LableObj for SetLable)',
            f'{t} | an item cell without the parts its code sets:  Rows.Grid -> Grid/1 (no Eff for SetEffect)',
            '* | an item cell listed in cells.txt that no template gives: Rows.Lost (dimmed)']),
            (True, ['* | an item cell listed in cells.txt that no template gives: Rows.Lost (dimmed)'])):
        with tempfile.TemporaryDirectory() as d:
            for rel, text in tree(mended).items():
                os.makedirs(os.path.dirname(os.path.join(d, rel)), exist_ok=True)
                open(os.path.join(d, rel), 'w').write(text)
            fields, code_texts = read_code(os.path.join(d, 'src'))
            got = judge_parts(d, templates_of(d), driven(fields, code_texts), rules)
            assert sorted(got) == sorted(want), '\n'.join(sorted(got))


def heads_self_test():
    """A portrait widget without its custom picture, one pointing at a sprite, one at a texture."""
    def head(name, custom):
        fields = {'Icon': {'ref': name + '/Icon', 'component': 'UISprite'}}
        if custom:
            fields['CustomHead'] = {'ref': name + '/' + custom, 'component': 'UITexture'}
        return {'name': name, 'components': [{'type': 'HeadControl', 'fields': fields}], 'children': [
            {'name': 'Icon', 'components': [{'type': 'UISprite'}]},
            {'name': 'Tex', 'active': False, 'components': [{'type': 'UITexture'}]}]}
    t = 'src/game/ui/Pad_Heads.json'
    with tempfile.TemporaryDirectory() as d:
        os.makedirs(os.path.join(d, 'src/game/ui'))
        open(os.path.join(d, t), 'w').write(json.dumps({'root': {'name': 'Pad_Heads', 'children': [
            head('Bare', None), head('Wrong', 'Icon'), head('Good', 'Tex')]}}))
        got = judge_heads(d, templates_of(d))
    want = [f'{t} | a head widget without its custom picture: {w} (HeadControl.CustomHead)' for w in ('Bare', 'Wrong')]
    assert sorted(got) == sorted(want), '\n'.join(sorted(got))


def main(argv):
    if argv[1:] == ['--self-test']:
        return 0 if self_test() else 1
    if len(argv) != 2:
        sys.exit(__doc__)
    return 0 if check(argv[1], os.path.join(HERE, 'driven_open.txt')) else 1


if __name__ == '__main__':
    sys.exit(main(sys.argv))
