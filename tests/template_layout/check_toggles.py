#!/usr/bin/env python3
"""Every toggle of a shipped template shows its state: a tab or a switch whose on and off look the
same leaves a player unable to tell which tab is chosen or whether a switch is ticked. The toolkit's
toggle shows its state only through its active sprite (shown while on, hidden while off), so a
toggle shows it when one of these holds:

  sprite   its activeSprite is bound to a widget that draws: a sprite whose atlas holds its
           picture, a texture, or a caption
  objects  a UIToggledObjects switches, with it, objects whose look differs between on and off
           (what the switched-on objects draw is not what the switched-off ones draw)
  tween    a UIPlayTween on it plays with the change
  code     the code of a class of its template shows it: a handler bound to its change (by the
           template, or any function of the class that reads the toggle's value or the current
           toggle, or binds a change), or a function such a handler calls, sets a picture, a
           colour, an alpha or a shown child on an object of the toggle: a field of the class that
           points at the toggle or below it, or a child of it looked up by name

Toggles a description leaves without a look are listed in toggles_answered.txt beside this script,
each line "template | node path | why" quoting it; the check fails on any other, and on a listed
one that shows its state after all. The toggles not mended yet are listed in toggles_open.txt,
each line "template | node path | a toggle whose state shows nowhere" with a note above it; the
check fails on any other, and on a listed one that no longer shows.

Usage: check_toggles.py SOURCE_DIR        (the project root)
       check_toggles.py --self-test
"""
import glob
import json
import os
import re
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
import check_driven as cd  # noqa: E402  (the shared readers of code and templates)

LOOK = r'(?:SetSpriteName\s*\(|spriteName\s*\(|->\s*spriteName\s*=|\bcolor\s*(?:=|\()|SetColor\s*\(|' \
       r'SetAlpha\s*\(|\balpha\s*(?:=|\()|SetActive\s*\()'
READS = re.compile(r'UIToggle::current|->\s*value\s*\(\s*\)|\bonChange\b')


def drawn(root, node):
    """What node's own widgets draw, as comparable facts (none: it draws nothing)."""
    out = []
    for c in cd.comps(node):
        t, f = c.get('type'), c.get('fields') or {}
        if t in ('UISprite', 'UI2DSprite'):
            name = f.get('mSpriteName')
            held = cd.atlas_sprites(root, f.get('mAtlas'))
            if name and held is not None and name in held:
                out.append(('sprite', json.dumps(f.get('mAtlas'), sort_keys=True), name,
                            json.dumps(f.get('mColor'))))
        elif t == 'UITexture':
            out.append(('texture', json.dumps(f.get('mTexture'), sort_keys=True)))
        elif t == 'UILabel':
            out.append(('label', f.get('mText', ''), json.dumps(f.get('mColor')), json.dumps(f.get('mEffectStyle')),
                        json.dumps(f.get('mEffectColor')), json.dumps(f.get('mFont'), sort_keys=True)))
    return out


def drawn_below(root, node):
    out = drawn(root, node)
    for k in node.get('children', []) or []:
        out += drawn_below(root, k)
    return out


def widget_draws(root, node):
    # A caption counts even when empty: the code fills it.
    return bool(drawn(root, node))


def split_functions(text):
    """{(class, method): body} of every function defined in text."""
    out = {}
    for m in re.finditer(r'\b(\w+)::(~?\w+)\s*\([^;{}]*\)\s*(?:const\s*)?(?:noexcept\s*)?(?:override\s*)?'
                         r'(?::[^;{}]*)?\{', text):
        depth, i = 1, m.end()
        while i < len(text) and depth:
            depth += {'{': 1, '}': -1}.get(text[i], 0)
            i += 1
        out.setdefault((m.group(1), m.group(2)), []).append(text[m.end():i])
    return out


KEYWORDS = {'if', 'for', 'while', 'switch', 'catch', 'return', 'sizeof', 'decltype'}


def look_helpers(src):
    """Names of the functions anywhere in the code (a class's, or free) that take toggles and paint
    (a picture, a colour, an alpha), or call one that does: a helper a handler hands a toggle to."""
    bodies, takes = {}, set()
    for f in glob.glob(os.path.join(src, '**', '*.cpp'), recursive=True):
        if os.path.relpath(f, src).split(os.sep)[0] in ('uikit', 'engine'):
            continue
        t = cd.strip_comments(open(f, encoding='utf-8', errors='replace').read())
        for m in re.finditer(r'\b(\w+)\s*\(([^;{}()]|\([^()]*\))*\)\s*(?:const\s*)?\{', t):
            if m.group(1) in KEYWORDS:
                continue
            depth, i = 1, m.end()
            while i < len(t) and depth:
                depth += {'{': 1, '}': -1}.get(t[i], 0)
                i += 1
            bodies.setdefault(m.group(1), []).append(t[m.end():i])
            if re.search(r'Toggle', m.group(0)[len(m.group(1)):]):
                takes.add(m.group(1))
    # Showing or hiding is too common a helper to stand for a look: a picture, a colour, an alpha.
    paint = LOOK.replace(r'|SetActive\s*\()', ')')
    direct = {n for n, bs in bodies.items() if any(re.search(paint, b) for b in bs)}
    if not direct:
        return set()
    # Only a helper that takes toggles: a caption setter that paints something else is no look of one.
    return takes & (direct | {n for n, bs in bodies.items()
                              if any(re.search(r'\b(?:' + '|'.join(map(re.escape, direct)) + r')\s*\(', b) for b in bs)})


def read_classes(src):
    """{class: {json field: member}}, {class: {method: [body]}}."""
    fields, code = cd.read_code(src)
    by_field = {cls: {f: m for m, f in table.items()} for cls, table in fields.items()}
    methods = {}
    for cls, texts in code.items():
        for t in texts:
            for (c, meth), bodies in split_functions(t).items():
                if c == cls:
                    methods.setdefault(cls, {}).setdefault(meth, []).extend(bodies)
    return by_field, methods


def handlers(methods, named):
    """Bodies of the handlers of a class: the methods named, those that read a toggle's value or
    the current toggle or bind a change; and the methods of the class these call."""
    first = {m for m in methods if m in named or any(READS.search(b) for b in methods[m])}
    out = set(first)
    for m in first:
        for b in methods[m]:
            for other in methods:
                if other not in out and re.search(r'\b' + re.escape(other) + r'\s*\(', b):
                    out.add(other)
    return [b for m in out for b in methods[m]]


def statements(body):
    return re.split(r'[;{}]', body)


def receiver(s, end):
    """The object expression a call at end is made on: a.b()->c[i]->"""
    i = end
    while i > 0:
        c = s[i - 1]
        if c in ')]':
            depth, j = 0, i - 1
            while j >= 0:
                depth += {')': 1, ']': 1, '(': -1, '[': -1}.get(s[j], 0)
                if depth == 0:
                    break
                j -= 1
            i = j
        elif c.isalnum() or c in '_:.>-"/' or (c == ' ' and s[i - 2:i] == ' -'):
            i -= 1
        else:
            break
    return s[i:end]


def member_re(member, indices):
    """The member named in code; of a list member, an element taken by a fixed index counts only
    when it is one of those that point at the toggle."""
    if indices is None:
        return re.compile(r'\b' + re.escape(member) + r'\b')
    return re.compile(r'\b' + re.escape(member) + r'\b(?!\s*\[\s*(?!(?:' + '|'.join(map(str, sorted(indices)))
                      + r')\s*\])\d+\s*\])')


def code_shows(bodies, below_members, at_members, names, own=False, helpers=frozenset()):
    """A body sets a look on an object of the toggle: the toggle itself (a picture, a colour or an
    alpha) or an object below it (a member pointing there, a child looked up by name: also shown
    or hidden). A value read in the call's arguments is no look of it; nor is hiding the toggle."""
    below = [member_re(m, ix) for m, ix in below_members.items()]
    child = [re.compile(r'"(?:[^"]*/)?' + re.escape(n) + r'"') for n in names]
    at = [member_re(m, ix) for m, ix in at_members.items()]
    at.append(re.compile(r'UIToggle::current\s*->'))
    if own:
        # The class sits on the toggle: its own object is the toggle.
        at.append(re.compile(r'^(?:this\s*->\s*)?(?:gameObject|transform)\s*\('))
    for b in bodies:
        # UIToggle* t = UIToggle::current: t is the toggle too.
        mine = at + [re.compile(r'\b' + re.escape(v) + r'\s*->')
                     for v in re.findall(r'\b(\w+)\s*=\s*UIToggle::current\b', b)]
        for look in re.finditer(LOOK, b):
            chain = receiver(b, look.start())
            if any(r.search(chain) for r in below):
                return True
            # A child looked up by name on the toggle.
            if any(r.search(chain) for r in mine) and any(r.search(chain) for r in child):
                return True
            if not look.group(0).startswith('SetActive') and any(r.search(chain) for r in mine):
                return True
        # The toggle handed to a helper that sets a look: ExtensionMethods::SetTopToggleTextColor(Tabs).
        for call in re.finditer(r'\b(\w+)\s*\(', b):
            if call.group(1) not in helpers:
                continue
            depth, i = 1, call.end()
            while i < len(b) and depth:
                depth += {'(': 1, ')': -1}.get(b[i], 0)
                i += 1
            args = b[call.end():i - 1]
            if any(r.search(args) for r in below + mine):
                return True
    return False


def toggles(doc):
    """(node path, node, toggle fields) of every toggle."""
    for path, node in cd.nodes(doc):
        for c in cd.comps(node):
            if c.get('type') == 'UIToggle':
                yield path, node, c.get('fields') or {}


def below(path, ref):
    return ref == path or ref.startswith(path + '/') if path else True


def subtree_names(node, top=True):
    out = set() if top else {node.get('name', '')}
    for k in node.get('children', []) or []:
        out |= subtree_names(k, False)
    return out


def judge(root):
    by_field, methods = read_classes(os.path.join(root, 'src'))
    helpers = look_helpers(os.path.join(root, 'src'))
    found = []
    for path in cd.templates_of(root):
        doc = cd.load_json(path)
        if not isinstance(doc, dict):
            continue
        rel = os.path.relpath(path, root)
        by_path = dict(cd.nodes(doc))
        # The classes of the template, each with the members that point where.
        comps = [(c.get('type'), c.get('fields') or {}) for n in by_path.values() for c in cd.comps(n)]
        classes = {t for t, _ in comps if t in methods}
        toggled = {}
        for p, n in by_path.items():
            for c in cd.comps(n):
                if c.get('type') == 'UIToggledObjects':
                    f = c.get('fields') or {}
                    own = next(iter(cd.refs(f.get('toggle'))), p)
                    toggled.setdefault(own, []).append(f)
        for where, node, f in toggles(doc):
            if shows(root, by_path, where, node, f, toggled.get(where, []), comps, classes, by_field, methods,
                     helpers):
                continue
            found.append(f'{rel} | {where} | a toggle whose state shows nowhere')
    return found


def shows(root, by_path, where, node, f, toggled, comps, classes, by_field, methods, helpers):
    # sprite: the active sprite draws.
    for r in cd.refs(f.get('activeSprite')):
        target = by_path.get(r)
        if target is not None and widget_draws(root, target):
            return True
    # objects: what is switched on looks other than what is switched off.
    for t in toggled:
        on = sorted(x for r in cd.refs(t.get('activate')) for x in drawn_below(root, by_path.get(r, {})))
        off = sorted(x for r in cd.refs(t.get('deactivate')) for x in drawn_below(root, by_path.get(r, {})))
        if on != off:
            return True
    # tween: a tween plays with the change.
    if any(c.get('type') == 'UIPlayTween' for c in cd.comps(node)):
        return True
    # code: a handler of a class of the template shows it.
    named = {d.get('method') for d in f.get('onChange', []) or [] if isinstance(d, dict)}
    names = subtree_names(node)
    for cls in classes:
        under, at = {}, {}
        for t, fs in comps:
            if t != cls:
                continue
            for key, value in fs.items():
                member = by_field.get(cls, {}).get(key)
                if not member:
                    continue
                listed = isinstance(value, list)
                for i, v in enumerate(value if listed else [value]):
                    for r in cd.refs(v):
                        into = at if r == where else under if below(where, r) else None
                        if into is not None:
                            if listed:
                                into.setdefault(member, set())
                                if into[member] is not None:
                                    into[member].add(i)
                            else:
                                into[member] = None
        own = any(c.get('type') == cls for c in cd.comps(node))
        if code_shows(handlers(methods[cls], named), under, at, names, own, helpers):
            return True
    return False


def read_answered(path):
    out = set()
    if os.path.exists(path):
        for line in open(path, encoding='utf-8'):
            line = line.rstrip('\n')
            if line and not line.startswith('#'):
                parts = [p.strip() for p in line.split('|')]
                if len(parts) >= 3 and parts[2]:
                    out.add(f'{parts[0]} | {parts[1]} | a toggle whose state shows nowhere')
    return out


def check(root, out=print):
    found = judge(root)
    answered = read_answered(os.path.join(HERE, 'toggles_answered.txt'))
    gone = sorted(answered - set(found))
    for line in gone:
        out('answered in toggles_answered.txt but shows its state: ' + line)
    rest = [f for f in found if f not in answered]
    ok = cd.report(rest, os.path.join(HERE, 'toggles_open.txt'), ('a toggle whose',), out)
    return ok and not gone


def self_test():
    atlas = {'asset': 'atlas', 'path': 'Test_Atlas'}

    def sprite(name, picture=None, toggle=None, kids=(), extra=()):
        cs = [{'type': 'UISprite', 'fields': {'mAtlas': atlas, 'mSpriteName': picture or 'tab', 'mWidth': 100,
                                               'mHeight': 40}}]
        if toggle is not None:
            cs += [{'type': 'BoxCollider', 'fields': {'size': [100, 40, 0]}}, {'type': 'UIToggle', 'fields': toggle}]
        return {'name': name, 'components': cs + list(extra), 'children': list(kids)}

    def label(name, text='', color=None):
        f = {'mText': text}
        if color:
            f['mColor'] = color
        return {'name': name, 'components': [{'type': 'UILabel', 'fields': f}]}

    def tree(mended):
        bind = (lambda p: {'activeSprite': {'ref': p, 'component': 'UISprite'}}) if mended else (lambda p: {})
        on_look = [1, 1, 0, 1] if mended else None
        return {'root': {'name': 'Pad_Test', 'components': [{'type': 'Pad_Test', 'fields': {
            'Tabs': [{'ref': 'Tabs/Code'}], 'Helped': {'ref': 'Tabs/Help'}}}], 'children': [
            {'name': 'Tabs', 'components': [], 'children': [
                # A bare tab: no active sprite, nothing else.
                sprite('Bare', toggle={'group': 1}, kids=[label('Label', '背包')]),
                # A tab bound to a select sprite whose picture its atlas lacks (mended: one it holds).
                sprite('Empty', toggle={'group': 1, 'activeSprite': {'ref': 'Tabs/Empty/Select'}},
                       kids=[sprite('Select', '选中' if mended else '页签选中_无')]),
                # A switch whose tick lies unbound below it.
                sprite('Switch', toggle=bind('Tabs/Switch/Checkmark'), kids=[sprite('Checkmark', '勾选')]),
                # A tab whose on and off captions look the same (mended: the on caption is lit).
                sprite('Twin', toggle={'group': 2}, kids=[
                    {'name': 'On', 'components': [], 'children': [label('Label', '', on_look)]},
                    {'name': 'Off', 'components': [], 'children': [label('Label', '')]}],
                    extra=[{'type': 'UIToggledObjects', 'fields': {'activate': [{'ref': 'Tabs/Twin/On'}],
                                                                    'deactivate': [{'ref': 'Tabs/Twin/Off'}]}}]),
                # A tab whose page code lights its chosen look (mended: through a helper the handler
                # calls); the unmended code shows the page, names the tab in a test, hides the tab.
                sprite('Code', toggle={'group': 3, 'onChange': [{'target': {'ref': '', 'component': 'Pad_Test'},
                                                                  'method': 'OnTab'}]},
                       kids=[sprite('Light', '选中')]),
                # A tab its page hands to a helper that colours its caption (unmended: one that
                # only shows it).
                sprite('Help', toggle={'group': 3}, kids=[label('Label', '任务')]),
                # Passing forms: a bound tick, a tween.
                sprite('Tick', toggle={'activeSprite': {'ref': 'Tabs/Tick/Mark'}}, kids=[sprite('Mark', '勾选')]),
                sprite('Tween', toggle={}, extra=[{'type': 'UIPlayTween', 'fields': {}}])]},
            {'name': 'Page', 'components': []}]}}

    atlas_doc = {'sprites': [{'name': n} for n in ('tab', '选中', '勾选')]}
    fields = 'CORV_TYPE(Pad_Test, engine::Behaviour, Field("Tabs", &Pad_Test::Tabs), Field("Helped", &Pad_Test::Helped));\n'
    code = {False: fields + 'void Paint(UIToggle* t) { t->gameObject()->SetActive(true); }\n'
                   'void Pad_Test::Caption(UILabel* l) { l->color = kOn; }\n'
                   'void Pad_Test::OnName() { if (Helped->value()) Caption(Helped->Find("Label")); }\n'
                   'void Pad_Test::OnHelp() { if (Helped->value()) Paint(Helped); }\n'
                   'void Pad_Test::OnTab() { UIToggle* t = UIToggle::current; page->SetActive(t->value());\n'
                   '  if (t->gameObject()->name() == "Code") page->SetActive(true);\n'
                   '  Tabs[0]->gameObject()->SetActive(false); }\n',
            True: fields + 'void Paint(UIToggle* t) { Caption(t)->color = t->value() ? kOn : kOff; }\n'
                  'void Pad_Test::OnHelp() { if (Helped->value()) Paint(Helped); }\n'
                  'void Pad_Test::OnTab() { page->SetActive(true); Light(); }\n'
                  'void Pad_Test::Light() { Tabs[0]->transform()->Find("Light")->gameObject()->SetActive(on); }\n'}
    t = 'src/game/ui/Pad_Test.json'
    want = [f'{t} | Tabs/{n} | a toggle whose state shows nowhere' for n in ('Bare', 'Empty', 'Switch', 'Twin', 'Code', 'Help')]
    for mended in (False, True):
        with tempfile.TemporaryDirectory() as d:
            os.makedirs(os.path.join(d, 'src/game/ui'))
            os.makedirs(os.path.join(d, 'assets/bundles_ui/texture/Test'))
            open(os.path.join(d, 'assets/bundles_ui/texture/Test/Test_Atlas.atlas.json'), 'w').write(
                json.dumps(atlas_doc, ensure_ascii=False))
            open(os.path.join(d, 'src/game/Test.cpp'), 'w').write(code[mended])
            doc = tree(mended)
            if mended:
                # The bare tab and the empty one get a chosen look of their own.
                bare = doc['root']['children'][0]['children'][0]
                bare['children'].append(sprite('Select', '选中'))
                bare['components'][2]['fields']['activeSprite'] = {'ref': 'Tabs/Bare/Select'}
            open(os.path.join(d, t), 'w').write(json.dumps(doc, ensure_ascii=False))
            got = judge(d)
            expect = [] if mended else want
            assert sorted(got) == sorted(expect), '\n'.join(sorted(got))
    print('self-test passed')
    return True


def main(argv):
    if argv[1:] == ['--self-test']:
        return 0 if self_test() else 1
    if len(argv) != 2:
        sys.exit(__doc__)
    return 0 if check(argv[1]) else 1


if __name__ == '__main__':
    sys.exit(main(sys.argv))
