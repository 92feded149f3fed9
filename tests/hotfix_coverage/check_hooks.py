#!/usr/bin/env python3
"""Every member function of the program's own classes begins with its patch-slot hook, and each
hook's slot name is the one its function's signature gives by the naming rule.

A downloaded fix can only replace a function that has a slot, under the name the fix was written
against; a function without its hook, or with the name of another, cannot be mended in the field.

What has no slot is listed in exempt.tsv, each line with its reason:
  folder  <path under src/>            code that is not the game's own (the platform layers)
  class   <Class>                      every member function of the class
  op      <Class>.<function>           one function (all its overloads)
  op      <Class>.<function>(<types>)  only its forms whose parameter types, joined by ",",
                                       match <types> ("*,*": the forms of two or more values)
  slot    <Class>.<function>           a function that carries its slot although a wider line
                                       (a folder's functions of many values, a class) exempts it
  wide    <path under src/>            the functions there that take more than four values
  form    <Class>.<function>           a second C++ form of a game function whose other form
                                       carries the slot (the two would spell one name)
('*' in a class or function name matches any run of characters)
and the tables the names are read with:
  classname  <C++ class>  <game class full name>   a game class the C++ form spells otherwise
  typename   <C++ type>   <name>[,<name>...]       a type the game names otherwise
  signature  <slot name>  <reason>                a slot named by the game's signature, which
                                                   the C++ form changes (its values, its object)
Kinds of functions that never carry a slot are fixed here (see KINDS).

Free functions and lambdas bound to a name that carry one of the game's operations (named_ops.tsv:
the name of an operation of a class their file defines) begin with that class's slot like its
members; so do members of nested types that are operations of the list.

What is found in code another branch is still mending is kept in open_hooks.tsv
("fault<TAB>Class::function<TAB>owner<TAB>where"): those do not fail the check, but a line whose
fault is gone fails it (stale) until --prune rewrites the list without it.

Usage: check_hooks.py SRC_DIR [TABLE...]     (default table: exempt.tsv beside this script)
       check_hooks.py --prune SRC_DIR
       check_hooks.py --self-test
"""
import copy
import fnmatch
import glob
import os
import re
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import cppscan  # noqa: E402
import slotnames  # noqa: E402

HERE = os.path.dirname(os.path.abspath(__file__))

# Functions of these kinds have no slot, whatever their class.
KINDS = {
    'constructor': 'constructors and destructors make and unmake the object; they have no slot',
    'operator': 'operators are the C++ form of comparisons and conversions the game writes as plain code',
    'template': 'a template is many functions under one name: each instantiation would claim the same slot',
    'nested': 'members of nested types (records, routine state, closures) have no slot; their owner\'s do',
    'routine': 'a routine\'s body cannot return early; it is replaced as a whole through the function that starts it',
    'constexpr': 'evaluated while compiling, before any fix can be loaded',
    'defaulted': 'defaulted and deleted functions have no body to replace',
}


def kind_of(fn):
    if fn.name == fn.cls or fn.name.startswith('~'):
        return 'constructor'
    if fn.name.startswith('operator'):
        return 'operator'
    if fn.template:
        return 'template'
    if fn.outer:
        return 'nested'
    if fn.coroutine:
        return 'routine'
    if re.search(r'\b(constexpr|consteval)\b', fn.head):
        return 'constexpr'
    return None


class Tables:
    def __init__(self):
        self.folders, self.classes, self.ops = {}, {}, {}
        self.classnames, self.typenames, self.signatures = {}, {}, {}
        self.wide, self.forms, self.slots = {}, {}, {}

    def exempts(self, fn):
        """The table line that exempts fn, or None. A class is matched by its name or by its
        namespace-qualified name; '*' matches any run of characters."""
        names = [fn.cls] + ([fn.namespace + '::' + fn.cls] if fn.namespace else [])
        # a nested type of an exempt class is exempt with it
        outer = list(getattr(fn, 'outer', None) or [])
        for key, entry in self.slots.items():
            cls, _, op = key.rpartition('.')
            if fn.name == op and any(n == cls for n in names):
                entry[2] = True
                return None
        for key, entry in self.classes.items():
            if any(fnmatch.fnmatchcase(n, key) for n in names + outer):
                return entry
        for key, entry in self.ops.items():
            head, _, forms = key.partition('(')
            cls, _, op = head.rpartition('.')
            if forms and not fnmatch.fnmatchcase(','.join(p.type for p in fn.params), forms.rstrip(')')):
                continue
            if fnmatch.fnmatchcase(fn.name, op) and any(fnmatch.fnmatchcase(n, cls) for n in names):
                return entry
        for key, entry in self.wide.items():
            if len(fn.params) > 4 and (fn.file == key or fn.file.startswith(key.rstrip('/') + '/')):
                return entry
        return None

    def read(self, path):
        for n, line in enumerate(open(path, encoding='utf-8'), 1):
            line = line.rstrip('\n')
            if not line.strip() or line.startswith('#'):
                continue
            parts = line.split('\t')
            where = f'{path}:{n}'
            if parts[0] in ('folder', 'class', 'op', 'signature', 'wide', 'form', 'slot') and len(parts) == 3 and parts[2].strip():
                table = {'folder': self.folders, 'class': self.classes, 'op': self.ops, 'signature': self.signatures,
                         'wide': self.wide, 'form': self.forms, 'slot': self.slots}[parts[0]]
                if parts[1] in table:
                    raise SystemExit(f'{where}: {parts[0]} {parts[1]} is listed twice (first at {table[parts[1]][1]})')
                table[parts[1]] = [parts[2], where, False]
            elif parts[0] in ('classname', 'typename') and len(parts) == 4 and parts[3].strip():
                table = self.classnames if parts[0] == 'classname' else self.typenames
                table.setdefault(parts[1], []).extend(x.strip() for x in parts[2].split(','))
            else:
                raise SystemExit(f'{where}: a line is "kind<TAB>what<TAB>reason": {line!r}')
        return self


def read_enums(files):
    enums = set()
    for path, raw in files:
        enums.update(re.findall(r'\benum\s+(?:class\s+|struct\s+)?(\w+)', raw))
    return enums


def read_aliases(files):
    aliases = {}
    alias = re.compile(r'\busing\s+(\w+)\s*=\s*([^;]+);')
    typedef = re.compile(r'\btypedef\s+([^;]+?)\s+(\w+)\s*;')
    for path, raw in files:
        for m in alias.finditer(raw):
            aliases.setdefault(m.group(1), []).append(m.group(2).strip())
        for m in typedef.finditer(raw):
            aliases.setdefault(m.group(2), []).append(m.group(1).strip())
    return aliases


def method_names(name):
    out = [name, 'get_' + name, 'set_' + name]
    for prefix, acc in (('Set', 'set_'), ('Get', 'get_'), ('Is', 'get_Is'), ('Add', 'add_'), ('Remove', 'remove_')):
        if name.startswith(prefix) and len(name) > len(prefix):
            out.append(acc + name[len(prefix):])
    m = re.match(r'^_?(\w+?)_m__\d+$|^_(\w+)_b__\w+$', name)
    return out


def read_records(src):
    """The config records and their containers (generated from config/tables/records.def)."""
    path = os.path.join(src, 'config', 'tables', 'records.def')
    out = set()
    if os.path.exists(path):
        for line in open(path, encoding='utf-8'):
            cells = [c.strip() for c in line.split('|')]
            if not line.startswith('#') and len(cells) > 2:
                out.update(c for c in cells[:2] if re.fullmatch(r'[A-Za-z_]\w*', c))
    return out


def read_named(path):
    """{Op: {Class}} of the game's named operations (named_ops.tsv: one Class.Op a line)."""
    named = {}
    if path and os.path.exists(path):
        for line in open(path, encoding='utf-8'):
            m = re.match(r'^([A-Za-z_]\w*)\.([A-Za-z_]\w*)\s*$', line.split('\t')[0])
            if m:
                named.setdefault(m.group(2), set()).add(m.group(1))
    return named


def read_open(path):
    """{(fault, function): line number} of the open list."""
    found = {}
    if path and os.path.exists(path):
        for n, line in enumerate(open(path, encoding='utf-8'), 1):
            cells = line.rstrip('\n').split('\t')
            if line.strip() and not line.startswith('#') and len(cells) >= 2:
                found[(cells[0].strip(), cells[1].strip())] = n
    return found


def check(src, tables, out=print, named=None, open_list=None, prune=False):
    files = []
    for path in sorted(glob.glob(os.path.join(src, '**', '*.cpp'), recursive=True) +
                       glob.glob(os.path.join(src, '**', '*.h'), recursive=True)):
        rel = os.path.relpath(path, src)
        files.append((rel, open(path, encoding='utf-8', errors='replace').read()))
    named = named or {}

    functions, declarations, classes = [], {}, set()
    # A macro that declares a class or defines its members is used in other files than its own.
    macros = cppscan.class_macros(raw for _, raw in files)
    defined_in = {}  # file -> classes it defines
    for rel, raw in files:
        fs, ds, cs = cppscan.scan(rel, raw, macros)
        functions += fs
        classes.update(c[0] for c in cs)
        defined_in.setdefault(rel, set()).update(c[0] for c in cs)
        for d in ds:
            declarations.setdefault((d.cls, d.name), []).append(d)
    # A number stands for an enum of the game kept as a number, never for one of its records.
    namer = slotnames.Namer(read_aliases(files), tables.typenames, read_enums(files), records=read_records(src))

    def is_static(fn):
        if fn.inline:
            return fn.static
        ds = cppscan.declared(declarations, fn)
        return bool(ds) and all(d.static for d in ds)

    def home_classes(rel):
        """The classes a file and its header (same stem) define."""
        stem = os.path.splitext(rel)[0]
        return defined_in.get(rel, set()) | defined_in.get(stem + '.h', set())

    # 'a::f' out of every class is a function of namespace a: a free function.
    free = [fn for fn in functions if not fn.inline and fn.cls not in classes]
    functions = [fn for fn in functions if fn.inline or fn.cls in classes]
    # 'a::b::C::f' out of any block: the leading names that are no class are namespaces, not
    # outer classes (C is then no nested type).
    for fn in functions:
        while not fn.inline and fn.outer and fn.outer[0] not in classes:
            fn.namespace = '::'.join(p for p in (fn.namespace, fn.outer.pop(0)) if p)
    by_name = {}
    for fn in functions:
        by_name.setdefault((fn.cls, fn.name), []).append(fn)
    errors, seen, checked = [], {}, 0

    def fault(where, code, what, text):
        errors.append((where, code, what, text))

    def check_name(fn, where, game_classes, methods):
        """The slot of fn against the name its signature gives."""
        result = fn.result or 'void'
        if not namer.matches(fn.hook, game_classes, methods, [p.type for p in fn.params], result):
            fault(where, 'misnamed', f'{fn.cls or fn.name}::{fn.name}',
                  f'the slot {fn.hook} is not the name {fn.cls}::{fn.name}('
                  f'{", ".join(p.type for p in fn.params)}) -> {result} gives')

    def check_lambdas(fn, owners):
        # A lambda bound to the name of one of the game's operations carries that operation: it
        # begins with its slot like a member.
        for name, line, hook in fn.lambdas:
            cls = sorted(named.get(name, set()) & owners)
            if not cls:
                continue
            where = f'{fn.file}:{line}'
            if not hook:
                fault(where, 'lambda-no-slot', f'{cls[0]}::{name}',
                      f'the lambda {name} in {fn.cls or "the free function"} {fn.name} carries the operation '
                      f'{cls[0]}.{name} but does not begin with its patch-slot hook')
            elif not any(hook.startswith(f'__{c}__{name}_') for c in cls):
                fault(where, 'misnamed', f'{cls[0]}::{name}',
                      f'the slot {hook} of the lambda {name} does not name {cls[0]}.{name}')
            elif hook in seen:
                fault(where, 'dup', f'{cls[0]}::{name}', f'the lambda {name} spells the slot name of {seen[hook]}: {hook}')
            else:
                seen[hook] = f'the lambda {name} ({where})'

    # Free functions that carry one of the game's operations (its name, of a class their file
    # defines) begin with their slot like members, under that class's name.
    for fn in free:
        where = f'{fn.file}:{fn.line}'
        owners = home_classes(fn.file)
        check_lambdas(fn, owners)
        cls = sorted(named.get(fn.name, set()) & owners)
        if not cls or fn.template or kind_of(fn) in ('constexpr', 'routine', 'operator'):
            continue
        if any(fn.file == f or fn.file.startswith(f.rstrip('/') + '/') for f in tables.folders):
            continue
        as_member = copy.copy(fn)
        as_member.cls = cls[0]
        entry = tables.exempts(as_member)
        if entry:  # the operation's class (or the operation) has no slot
            entry[2] = True
            if fn.hook:
                fault(where, 'exempt-slot', f'{cls[0]}::{fn.name}',
                      f'the free function {fn.name} carries a slot its exemption ({entry[1]}) gives it none: {entry[0]}')
            continue
        checked += 1
        if not fn.hook:
            fault(where, 'free-no-slot', f'{cls[0]}::{fn.name}',
                  f'the free function {fn.name} carries the operation {cls[0]}.{fn.name} but does not begin with '
                  f'its patch-slot hook')
            continue
        if fn.hook in seen:
            fault(where, 'dup', f'{cls[0]}::{fn.name}', f'{fn.name} spells the slot name of {seen[fn.hook]}: {fn.hook}')
        seen.setdefault(fn.hook, f'{fn.name} ({where})')
        if fn.hook_instance.strip() != 'nullptr':
            fault(where, 'wrong-object', f'{cls[0]}::{fn.name}',
                  f'the free function {fn.name} has no object but its hook passes {fn.hook_instance.strip()}')
        fn.cls = cls[0]
        check_name(fn, where, cls, method_names(fn.name))

    for fn in functions:
        where = f'{fn.file}:{fn.line}'
        what = f'{fn.cls}::{fn.name}'
        if fn.hook:
            if not re.fullmatch(r'__[A-Za-z0-9_]+__Delegate', fn.hook):
                fault(where, 'chars', what, f'the slot name {fn.hook!r} holds characters no name of the rule has')
            if fn.hook in seen:
                fault(where, 'dup', what, f'{what} spells the slot name of {seen[fn.hook]}: {fn.hook}')
            seen.setdefault(fn.hook, f'{what} ({where})')
        # What the table or a kind exempts has no slot: a hook there names a slot no fix is
        # written against, so it is a fault as a missing one is.
        folder = next((f for f in tables.folders if fn.file == f or fn.file.startswith(f.rstrip('/') + '/')), None)
        if folder:
            tables.folders[folder][2] = True
            if fn.hook:
                fault(where, 'exempt-slot', what, f'{what} carries a slot, but nothing under {folder}/ has one '
                      f'({tables.folders[folder][0]})')
            continue
        entry = tables.exempts(fn)
        if entry:
            entry[2] = True
            if fn.hook:
                fault(where, 'exempt-slot', what,
                      f'{what} carries a slot its exemption ({entry[1]}) gives it none: {entry[0]}')
            continue
        kind = kind_of(fn)
        # A member of a nested type that is one of the game's operations carries its slot.
        if kind == 'nested' and fn.cls in named.get(fn.name, ()):
            kind = None
        if kind:
            if fn.hook:
                fault(where, 'exempt-slot', what, f'{what} carries a slot, but {KINDS[kind]}')
            continue
        check_lambdas(fn, {fn.cls} | home_classes(fn.file))
        checked += 1
        form = tables.forms.get(f'{fn.cls}.{fn.name}')
        if not fn.hook and form and any(g.hook for g in by_name.get((fn.cls, fn.name), [])):
            form[2] = True
            continue
        if not fn.hook:
            if fn.hooks_inside:
                fault(where, 'late-hook', what, f'{what} has its hook, but not as its first statement')
            else:
                fault(where, 'no-slot', what, f'{what} does not begin with its patch-slot hook')
            continue
        if fn.hook in tables.signatures:
            tables.signatures[fn.hook][2] = True
            # The line keeps a slot named by the game's signature where the function's differs. Where
            # the slot is the function's own name after all, a hook passing fewer arguments drops one
            # a fix is written against.
            own = [fn.cls] + [a.replace('.', '_') for a in tables.classnames.get(fn.cls, [])]
            if namer.matches(fn.hook, own, method_names(fn.name), [p.type for p in fn.params], fn.result or 'void'):
                args = [a for a in fn.hook_args if a.strip()]
                # An extension function hands the object it extends on as the fix's object.
                if 'this' not in fn.hook_instance and fn.hook_instance.strip() != 'nullptr':
                    args.append(fn.hook_instance)
                if len(args) != len(fn.params):
                    fault(where, 'arg-count', what, f'{what} takes {len(fn.params)} arguments, as its slot '
                          f'{fn.hook} names them, but its hook passes {len(args)}')
                elif fn.hook_instance.strip() == ('nullptr' if is_static(fn) else 'this'):
                    fault(where, 'needless-signature', what, f'the slot {fn.hook} is the name {what}\'s own '
                          f'signature gives: its signature line is not needed')
            continue
        static = is_static(fn)
        if fn.hook_instance.strip() != ('nullptr' if static else 'this'):
            fault(where, 'wrong-object', what, f'{what} is {"static" if static else "a member"} but its hook passes '
                  f'{fn.hook_instance.strip()} as the object')
        args = [a for a in fn.hook_args if a.strip()]
        if len(args) != len(fn.params):
            fault(where, 'arg-count', what, f'{what} takes {len(fn.params)} arguments but its hook passes {len(args)}')
        body = fn.hook[2:]
        game_classes = [body.split('__')[0]] if body.split('__')[0].split('_')[-1] == fn.cls or \
            body.split('__')[0].endswith('_' + fn.cls) else []
        if body.split('__')[0] == fn.cls:
            game_classes = [fn.cls]
        for alias in tables.classnames.get(fn.cls, []):
            game_classes.append(alias.replace('.', '_'))
        if not game_classes:
            fault(where, 'class-name', what, f'the slot {fn.hook} does not name the class {fn.cls}')
            continue
        check_name(fn, where, game_classes, method_names(fn.name))

    for kind, table in (('folder', tables.folders), ('class', tables.classes), ('op', tables.ops),
                        ('signature', tables.signatures), ('wide', tables.wide), ('form', tables.forms),
                        ('slot', tables.slots)):
        for what, (reason, where, used) in table.items():
            if not used:
                fault(where, 'unused-line', f'{kind} {what}', f'the {kind} {what} is listed but no function of the sources is it')
    # What another branch is still mending is kept open; a line whose fault is gone is stale.
    opened = read_open(open_list)
    faults = [e for e in errors if (e[1], e[2]) not in opened]
    gone = {(e[1], e[2]) for e in errors}
    stale = [k for k in opened if k not in gone]
    for where, code, what, text in faults:
        out(f'{where}: {text}')
    for k in stale:
        out(f'{os.path.basename(open_list)}:{opened[k]}: {k[0]} {k[1]} is listed as open but is mended (stale): '
            f'run check_hooks.py --prune')
    if prune and stale:
        keep = [l for l in open(open_list, encoding='utf-8')
                if tuple(c.strip() for c in l.rstrip('\n').split('\t')[:2]) not in stale]
        open(open_list, 'w', encoding='utf-8').writelines(keep)
        out(f'{os.path.basename(open_list)}: {len(stale)} stale lines removed')
        stale = []
    out(f'{checked} functions checked, {len(seen)} slots, {len(faults)} faults, {len(errors) - len(faults)} open, '
        f'{len(stale)} stale')
    check.errors = errors
    return not faults and not stale


SELF_TEST = {
    'game/Hooked.h': '''#pragma once
#include "hotfix/Hook.h"
class Hooked {
public:
    int Count(int a) const {
        CORV_HOTFIX_HOOK(int, "__Hooked__Count_Int32_Int32__Delegate", this, a);
        return a;
    }
    static bool Ready() {
        CORV_HOTFIX_HOOK(bool, "__Hooked__Ready_Boolean__Delegate", nullptr);
        return true;
    }
    void Name(const std::string& s);
    void Bare();
    template <class T> void Each(T t) {}
    Hooked() {}
};
''',
    'game/Hooked.cpp': '''#include "game/Hooked.h"
void Hooked::Name(const std::string& s) {
    CORV_HOTFIX_HOOK(void, "__Hooked__Name_String_Void__Delegate", this, s);
}
void Hooked::Bare() {
    int x = 0;
}
''',
    'engine/Platform.cpp': 'class Platform { void Run(); };\nvoid Platform::Run() { int x = 0; }\n',
    'game/Names.cpp': 'namespace detail { bool Publish(int a); }\nbool detail::Publish(int a) { return a; }\n',
}


def self_test():
    def run(files, table, *, expect_ok, expect=(), named=None, opened=None, prune=False, after=None):
        with tempfile.TemporaryDirectory() as d:
            for rel, text in files.items():
                os.makedirs(os.path.dirname(os.path.join(d, rel)), exist_ok=True)
                open(os.path.join(d, rel), 'w').write(text)
            tpath = os.path.join(d, 'table.tsv')
            open(tpath, 'w').write(table)
            opath = os.path.join(d, 'open.tsv')
            open(opath, 'w').write(opened or '')
            lines = []
            ok = check(d, Tables().read(tpath), lines.append, named=named, open_list=opath, prune=prune)
            text = '\n'.join(lines)
            assert ok == expect_ok, text
            for e in expect:
                assert e in text, f'{e!r} not in:\n{text}'
            if after is not None:
                assert open(opath).read() == after, open(opath).read()
            return text

    base = 'folder\tengine\tthe platform\n'
    # The function without its hook is found; with it listed, the tree passes.
    run(SELF_TEST, base, expect_ok=False, expect=['Hooked::Bare does not begin with its patch-slot hook'])
    run(SELF_TEST, base + 'op\tHooked.Bare\tdoes nothing\n', expect_ok=True)
    # What the table exempts carries no slot: a class listed whose functions have theirs is a fault,
    # and so is a hook on a member of a nested type; a form pattern exempts only its forms, and a
    # slot line keeps one function's slot under a wider exemption.
    run(SELF_TEST, base + 'class\tHooked\tno slots\n', expect_ok=False,
        expect=['Hooked::Count carries a slot its exemption', 'Hooked::Ready carries a slot its exemption'])
    run(SELF_TEST, base + 'op\tHooked.Bare\tdoes nothing\nop\tHooked.Count(int)\tone form\n', expect_ok=False,
        expect=['Hooked::Count carries a slot its exemption'])
    run(SELF_TEST, base + 'op\tHooked.Bare\tdoes nothing\nop\tHooked.Count(*,*)\tforms of two values\n',
        expect_ok=False, expect=['the op Hooked.Count(*,*) is listed but no function'])
    run(SELF_TEST, base + 'class\tHooked\tno slots\nslot\tHooked.Count\tkept\n'
        'slot\tHooked.Ready\tkept\nslot\tHooked.Name\tkept\n', expect_ok=True)
    nested = dict(SELF_TEST)
    nested['game/Outer.h'] = ('#pragma once\n#include "hotfix/Hook.h"\nclass Outer {\npublic:\n    struct Row {\n'
                              '        int Get() const {\n'
                              '            CORV_HOTFIX_HOOK(int, "__Outer_Row__Get_Int32__Delegate", this);\n'
                              '            return 1;\n        }\n    };\n};\n')
    run(nested, base + 'op\tHooked.Bare\tdoes nothing\n', expect_ok=False,
        expect=['Row::Get carries a slot, but members of nested types'])
    # A member defined out of every block under its namespaces' names ('a::b::C::f') is C's own,
    # not a nested type's: without its hook it is found.
    qualified = dict(SELF_TEST)
    qualified['game/Net.h'] = '#pragma once\nnamespace net { namespace handler {\nclass Recv {\npublic:\n    void action();\n};\n} }\n'
    qualified['game/Net.cpp'] = '#include "game/Net.h"\nvoid net::handler::Recv::action() {\n    int y = 0;\n}\n'
    run(qualified, base + 'op\tHooked.Bare\tdoes nothing\n', expect_ok=False,
        expect=['Recv::action does not begin with its patch-slot hook'])
    # A class a macro declares is read as written out: one whose use opens the class scope, one
    # that declares the whole class, one that defines its members; a member without its hook is found.
    macro = dict(SELF_TEST)
    macro['game/Clips.h'] = ('#pragma once\n#include "hotfix/Hook.h"\n'
                             '#define CLIP(Name) \\\n    class Name : public Base<Name>, public Clip\n'
                             '#define WHOLE(Name) \\\n    class Name : public Clip { \\\n    public: \\\n'
                             '        void Run(); \\\n    };\n'
                             'CLIP(Fog) {\npublic:\n    void Play(int a);\n    void Set(bool b) { int x = 0; }\n};\n'
                             'WHOLE(Rain)\n')
    macro['game/Clips.cpp'] = ('#include "game/Clips.h"\n'
                               '#define RUN(Name) \\\n    void Name::Run() { \\\n'
                               '        CORV_HOTFIX_HOOK(void, "__" #Name "__Run_Void__Delegate", this); \\\n    }\n'
                               'void Fog::Play(int a) {\n    int y = a;\n}\n'
                               'RUN(Rain)\n'
                               'void Snow::Run() {\n    int z = 0;\n}\n')
    macro['game/Snow.h'] = '#pragma once\nWHOLE(Snow)\n'
    text = run(macro, base + 'op\tHooked.Bare\tdoes nothing\n', expect_ok=False,
               expect=['game/Clips.cpp:6: Fog::Play does not begin', 'game/Clips.h:13: Fog::Set does not begin',
                       'game/Clips.cpp:10: Snow::Run does not begin'])
    assert 'Rain::Run' not in text, text
    hooked = dict(macro)
    hooked['game/Clips.cpp'] = macro['game/Clips.cpp'].replace(
        '    int y = a;', '    CORV_HOTFIX_HOOK(void, "__Fog__Play_Int32_Void__Delegate", this, a);').replace(
        '    int z = 0;', '    CORV_HOTFIX_HOOK(void, "__Snow__Run_Void__Delegate", this);')
    hooked['game/Clips.h'] = macro['game/Clips.h'].replace(
        '{ int x = 0; }', '{ CORV_HOTFIX_HOOK(void, "__Fog__Set_Boolean_Void__Delegate", this, b); }')
    run(hooked, base + 'op\tHooked.Bare\tdoes nothing\n', expect_ok=True)
    misnamed = dict(hooked)
    misnamed['game/Clips.cpp'] = hooked['game/Clips.cpp'].replace('"__" #Name "__Run_Void', '"__" #Name "__Walk_Void')
    run(misnamed, base + 'op\tHooked.Bare\tdoes nothing\n', expect_ok=False,
        expect=['game/Clips.cpp:9: the slot __Rain__Walk_Void__Delegate is not the name Rain::Run() -> void gives'])
    # Each exemption is written once.
    with tempfile.TemporaryDirectory() as d:
        tpath = os.path.join(d, 'table.tsv')
        open(tpath, 'w').write(base + 'op\tHooked.Bare\tdoes nothing\nop\tHooked.Bare\tagain\n')
        try:
            Tables().read(tpath)
            raise AssertionError('a line listed twice was read')
        except SystemExit as e:
            assert 'listed twice' in str(e), e
    # An exemption that matches nothing is a fault (the table only lists what is there).
    run(SELF_TEST, base + 'op\tHooked.Bare\tdoes nothing\nop\tHooked.Gone\tgone\n', expect_ok=False,
        expect=['the op Hooked.Gone is listed but no function'])
    fixed = dict(SELF_TEST)
    fixed['game/Hooked.cpp'] = SELF_TEST['game/Hooked.cpp'].replace(
        '    int x = 0;', '    CORV_HOTFIX_HOOK(void, "__Hooked__Bare_Void__Delegate", this);\n    int x = 0;')
    run(fixed, base, expect_ok=True)
    # A name another signature gives, a second use of a name, a wrong object are all found.
    for old, new, fault in (
            ('__Hooked__Count_Int32_Int32__Delegate', '__Hooked__Count_String_Int32__Delegate', 'is not the name'),
            ('__Hooked__Count_Int32_Int32__Delegate', '__Other__Count_Int32_Int32__Delegate', 'does not name the class'),
            ('__Hooked__Bare_Void__Delegate', '__Hooked__Name_String_Void__Delegate', 'spells the slot name of'),
            ('"__Hooked__Ready_Boolean__Delegate", nullptr', '"__Hooked__Ready_Boolean__Delegate", this', 'is static'),
            ('this, a);', 'this);', 'takes 1 arguments but its hook passes 0'),
            ('__Hooked__Count_Int32_Int32__Delegate', '__Hooked__Count_a number_Int32__Delegate', 'holds characters'),
            ('__Hooked__Count_Int32_Int32__Delegate', '__Hooked__Count_int32_Int32__Delegate', 'is not the name')):
        broken = {k: v.replace(old, new) for k, v in fixed.items()}
        assert broken != fixed, old
        run(broken, base, expect_ok=False, expect=[fault])
    # A signature line keeps a slot of the game's form apart from the function's; where the slot is
    # the function's own name after all, a hook dropping an argument is found, and so is the line
    # itself once the hook passes them all.
    sig = base + 'signature\t__Hooked__Count_Int32_Int32__Delegate\tanother form\n'
    dropped = {k: v.replace('this, a);', 'this);') for k, v in fixed.items()}
    run(dropped, sig, expect_ok=False, expect=['Hooked::Count takes 1 arguments, as its slot'])
    run(fixed, sig, expect_ok=False, expect=["signature gives: its signature line is not needed"])
    other = {k: v.replace('__Hooked__Count_Int32_Int32__Delegate', '__Hooked__Count_String_Int32__Delegate')
             for k, v in dropped.items()}
    run(other, base + 'signature\t__Hooked__Count_String_Int32__Delegate\tanother form\n', expect_ok=True)
    # Free functions, named lambdas and nested members that carry one of the game's operations
    # (of a class their file defines) begin with that class's slot; other helpers need none.
    ops = {'DoJct': {'Result'}, 'Ratio': {'Cam'}, 'SetInfo': {'Row'}, 'Helper': {'Nobody'}}
    branches = dict(fixed)
    branches['game/Result.h'] = '#pragma once\nclass Result {\npublic:\n    void action();\n};\n'
    branches['game/Result.cpp'] = ('#include "game/Result.h"\n#include "hotfix/Hook.h"\n'
                                   'namespace {\nvoid DoJct() {\n    int x = 0;\n}\nvoid Helper() {\n    int y = 0;\n}\n}\n'
                                   'void Result::action() {\n    CORV_HOTFIX_HOOK(void, "__Result__action_Void__Delegate", this);\n'
                                   '    DoJct();\n    Helper();\n}\n')
    branches['game/Cam.h'] = ('#pragma once\n#include "hotfix/Hook.h"\nclass Cam {\npublic:\n    void Init() {\n'
                              '        CORV_HOTFIX_HOOK(void, "__Cam__Init_Void__Delegate", this);\n'
                              '        auto Ratio = [](float r) {\n            return r > 1.5f;\n        };\n'
                              '        Ratio(1.0f);\n    }\n    struct Row {\n        void SetInfo(int id) {\n'
                              '            int z = id;\n        }\n    };\n};\n')
    text = run(branches, base, expect_ok=False, named=ops,
               expect=['game/Result.cpp:4: the free function DoJct carries the operation Result.DoJct but does not',
                       'game/Cam.h:7: the lambda Ratio in Cam Init carries the operation Cam.Ratio',
                       'game/Cam.h:13: Row::SetInfo does not begin with its patch-slot hook'])
    assert 'Helper' not in text, text
    mended = dict(branches)
    mended['game/Result.cpp'] = branches['game/Result.cpp'].replace(
        'void DoJct() {\n    int x = 0;', 'void DoJct() {\n    CORV_HOTFIX_HOOK(void, "__Result__DoJct_Void__Delegate", nullptr);')
    mended['game/Cam.h'] = branches['game/Cam.h'].replace(
        '            return r > 1.5f;', '            CORV_HOTFIX_HOOK(bool, "__Cam__Ratio_Single_Boolean__Delegate", nullptr, r);'
    ).replace('            int z = id;', '            CORV_HOTFIX_HOOK(void, "__Cam_Row__SetInfo_Int32_Void__Delegate", this, id);')
    run(mended, base, expect_ok=True, named=ops)
    wrong = dict(mended)
    wrong['game/Result.cpp'] = mended['game/Result.cpp'].replace('__Result__DoJct_Void', '__Result__DoJct_Int32_Void')
    run(wrong, base, expect_ok=False, named=ops, expect=['the slot __Result__DoJct_Int32_Void__Delegate is not the name'])
    # A number never stands for a config record: a slot naming the record where the function
    # takes an id is the name of another signature.
    record = dict(fixed)
    record['config/tables/records.def'] = 'T_base_map | T_base_mapContainer | none | - | ID:i\n'
    record['game/Hooked.h'] = fixed['game/Hooked.h'].replace(
        '__Hooked__Count_Int32_Int32__Delegate', '__Hooked__Count_T_base_map_Int32__Delegate')
    run(record, base, expect_ok=False, expect=['the slot __Hooked__Count_T_base_map_Int32__Delegate is not the name'])
    enum = dict(record)
    enum['game/Hooked.h'] = fixed['game/Hooked.h'].replace(
        '__Hooked__Count_Int32_Int32__Delegate', '__Hooked__Count_MapType_Int32__Delegate')
    run(enum, base, expect_ok=True)
    # A fault kept open does not fail the check; once mended its line is stale until pruned.
    opened = 'free-no-slot\tResult::DoJct\tanother\tgame/Result.cpp:4\n'
    run(branches, base + 'op\tCam.Init\tx\nop\tRow.SetInfo\tx\n', expect_ok=False, named=ops, opened=opened,
        expect=['Cam::Init carries a slot its exemption'])
    # (the lambdas of an exempt class are exempt with it)
    text = run(branches, base + 'class\tCam\tx\nop\tRow.SetInfo\tx\n', expect_ok=False, named=ops, opened=opened,
               expect=['Cam::Init carries a slot its exemption'])
    assert 'lambda' not in text, text
    run(mended, base, expect_ok=False, named=ops, opened=opened + 'no-slot\tRow::SetInfo\tx\tx\n',
        expect=['open.tsv:1: free-no-slot Result::DoJct is listed as open but is mended (stale)',
                'open.tsv:2: no-slot Row::SetInfo is listed as open but is mended'])
    run(mended, base, expect_ok=True, named=ops, opened='# kept\n' + opened, prune=True, after='# kept\n')
    # A hook that is not the first statement does not count.
    late = dict(fixed)
    late['game/Hooked.cpp'] = fixed['game/Hooked.cpp'].replace(
        '    CORV_HOTFIX_HOOK(void, "__Hooked__Bare', '    int y = 1;\n    CORV_HOTFIX_HOOK(void, "__Hooked__Bare')
    run(late, base, expect_ok=False, expect=['has its hook, but not as its first statement'])
    print('self-test passed')
    return True


def main(argv):
    if argv[1:] == ['--self-test']:
        return 0 if self_test() else 1
    args = argv[1:]
    prune = args[:1] == ['--prune']
    if prune:
        args = args[1:]
    if not args:
        sys.exit(__doc__)
    tables = Tables()
    for path in args[1:] or [os.path.join(HERE, 'exempt.tsv')]:
        if os.path.exists(path):
            tables.read(path)
    return 0 if check(args[0], tables, named=read_named(os.path.join(HERE, 'named_ops.tsv')),
                      open_list=os.path.join(HERE, 'open_hooks.tsv'), prune=prune) else 1


if __name__ == '__main__':
    sys.exit(main(sys.argv))
