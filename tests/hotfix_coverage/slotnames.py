"""The slot name a function's C++ signature gives by the hot-fix naming rule:
  "__" + class full name ('.' -> '_') + "__" + method name + ("_" + type)* + "_" + result + "__Delegate",
each type being the simple name the game's own code gives it (Int32, String, List, the class's
own name, an array as its element followed by "_arr_").

A C++ type can stand for more than one game type (a std::vector is a List or an array; a
std::function an Action or a named delegate), so each C++ type gives a set of names and a slot
name matches when some choice of them spells it.
"""
import re

from cppscan import split_top

PRIMITIVES = {
    'int': 'Int32', 'int32_t': 'Int32', 'signed': 'Int32', 'unsigned': 'UInt32', 'unsigned int': 'UInt32',
    'uint32_t': 'UInt32', 'int64_t': 'Int64', 'long long': 'Int64', 'long': 'Int64', 'uint64_t': 'UInt64',
    'unsigned long long': 'UInt64', 'unsigned long': 'UInt64', 'int16_t': 'Int16', 'short': 'Int16',
    'uint16_t': 'UInt16', 'unsigned short': 'UInt16', 'int8_t': 'SByte', 'uint8_t': 'Byte', 'unsigned char': 'Byte',
    'bool': 'Boolean', 'float': 'Single', 'double': 'Double', 'char': 'Char', 'char16_t': 'Char', 'void': 'Void',
    'size_t': 'Int32', 'string': 'String', 'string_view': 'String', 'u16string': 'String', 'Routine': 'IEnumerator',
    'any': 'Object',
}
# What a number may stand for besides itself: the game keeps enums, dates and some ids as numbers.
NUMBER_ALSO = {'Int32', 'UInt32', 'Int64', 'UInt64', 'Int16', 'UInt16', 'Byte', 'SByte', 'Single', 'Double'}
WRAPPERS = ('Ref', 'shared_ptr', 'unique_ptr', 'weak_ptr', 'optional', 'reference_wrapper', 'WeakRef', 'atomic')
SEQUENCES = ('vector', 'span', 'array', 'deque', 'list', 'RepeatedField', 'RepeatedPtrField', 'initializer_list',
             'TList', 'SmallVector')
MAPS = ('map', 'unordered_map', 'multimap', 'OrderedMap', 'Map', 'flat_map')
SETS = ('set', 'unordered_set', 'OrderedSet')
SEQUENCE_NAMES = {'List', 'RepeatedField', 'IList', 'IEnumerable', 'ICollection', 'ArrayList', 'Queue', 'Stack',
                  'Array', 'LinkedList'}
MAP_NAMES = {'Dictionary', 'Hashtable', 'IDictionary', 'SortedDictionary', 'MapField', 'SortedList'}
FUNCTION_NAMES = {'Action', 'Func', 'Callback', 'EventDelegate', 'VoidDelegate', 'Delegate', 'UnityAction',
                  'Predicate', 'Comparison', 'OnFinish', 'CallBack'}


def strip_type(t):
    t = re.sub(r'\[\[[^\]]*\]\]', '', t)
    t = re.sub(r'\b(const|volatile|struct|class|enum|typename|inline|static|virtual|constexpr|explicit|friend|mutable)\b',
               '', t)
    t = ' '.join(t.split())
    t = re.sub(r'\s*([*&<>,:])\s*', r'\1', t)
    return t.strip()


class Namer:
    def __init__(self, aliases=None, type_names=None, enums=(), records=()):
        self.enums = set(enums)
        # The program's own classes: a number never stands for one of them (a slot naming a
        # record where the function takes an id is the name of another signature).
        self.records = set(records) - self.enums
        # C++ alias -> what it stands for ("BagItemPtr" -> "std::shared_ptr<BagItem>")
        self.aliases = aliases or {}
        # C++ type -> the game's names of it, where they differ (a table of the test)
        self.type_names = type_names or {}
        self._cache = {}

    def names(self, t, depth=0):
        key = t
        if key in self._cache:
            return self._cache[key]
        out = self._names(t, depth)
        self._cache[key] = out
        return out

    def _names(self, t, depth):
        t = strip_type(t)
        array = False
        if t.endswith('[]'):
            t, array = t[:-2], True
        while t.endswith(('&', '*')):
            if t.endswith('*') and re.fullmatch(r'(const)?char\*', t.replace(' ', '')):
                break
            t = t[:-1]
        if t in ('char*', 'constchar*'):
            base = {'String'}
        else:
            base = self._base(t, depth)
        if array:
            base = {b + '_arr_' for b in base} | {'List'}
        return base

    def _base(self, t, depth):
        short = t.split('::')[-1] if '<' not in t else None
        if t in self.type_names:
            return set(self.type_names[t]) | self._plain(t, depth)
        if short and short in self.type_names:
            return set(self.type_names[short]) | self._plain(t, depth)
        return self._plain(t, depth)

    def _plain(self, t, depth):
        m = re.match(r'^([\w:]+)<(.*)>$', t)
        if m:
            base = m.group(1).split('::')[-1]
            args = split_top(m.group(2))
            if base in WRAPPERS and args:
                return self.names(args[0], depth + 1)
            if base in SEQUENCES and args:
                inner = self.names(args[0], depth + 1)
                return SEQUENCE_NAMES | {x + '_arr_' for x in inner} | MAP_NAMES
            if base in MAPS:
                return MAP_NAMES | SEQUENCE_NAMES
            if base in SETS:
                return {'HashSet'} | SEQUENCE_NAMES
            if base == 'pair':
                return {'KeyValuePair', 'Tuple'} | self.names(args[0], depth + 1)
            if base == 'tuple':
                return {'Tuple', 'ValueTuple'}
            if base == 'function':
                sig = args[0] if args else ''
                r = re.match(r'^(.*?)\((.*)\)$', sig)
                names = set(FUNCTION_NAMES)
                if r and strip_type(r.group(1)) != 'void':
                    names.discard('Action')
                return names | {'Action'} if not r else names
            if base == 'basic_string':
                return {'String'}
            return {base}
        plain = t.replace(' ', '')
        if t in PRIMITIVES or t.split('::')[-1] in PRIMITIVES:
            p = PRIMITIVES.get(t, PRIMITIVES.get(t.split('::')[-1]))
            return {p}
        spaced = ' '.join(t.split())
        if spaced in PRIMITIVES:
            return {PRIMITIVES[spaced]}
        short = t.split('::')[-1]
        out = {short, 'Object'}  # every object of the game is also an object
        if short in self.enums:
            out.add(ENUM)
        if depth < 6:
            for target in self.aliases.get(t, []) + self.aliases.get(short, []):
                if target != t:
                    out |= self.names(target, depth + 1)
        if plain.endswith('Ptr') and len(short) > 3:
            out.add(short[:-3])
        return out

    def matches(self, slot, classes, methods, params, result):
        """True when slot spells one of the class full names, one of the method names, and a
        name of each parameter type and of the result."""
        if not slot.startswith('__') or not slot.endswith('__Delegate'):
            return False
        body = slot[2:-len('__Delegate')]
        cands = [self.names(p) for p in params] + [self.names(result) if result else {'Void'}]
        for cls in classes:
            for meth in methods:
                head = cls + '__' + meth.replace('<', '_').replace('>', '_') + '_'
                if body.startswith(head) and _spells(body[len(head):], cands, 0, self.records):
                    return True
        return False


# Stands for any name: an enum of the C++ form may carry the game's enum under another name.
ENUM = '<enum>'
# Names a number never stands for.
NOT_NUMBERS = {'String', 'Boolean', 'Object', 'Void', 'Char'}


def _spells(s, cands, k=0, records=frozenset()):
    loose = bool(cands[k] & NUMBER_ALSO) or ENUM in cands[k]
    if loose and records and not any(s == c or s.startswith(c + '_') for c in cands[k]):
        head = s.split('_')
        # a record's name here (T_base_map_...) is the name of another signature, not an enum
        if any('_'.join(head[:n]) in records for n in range(1, len(head) + 1)):
            return False
    if k == len(cands) - 1:
        return any(s == c for c in cands[k]) or (loose and _is_enum(s, records))
    for c in cands[k]:
        if s.startswith(c + '_') and _spells(s[len(c) + 1:], cands, k + 1, records):
            return True
    if loose:  # an enum of the game kept as a number or under another name
        for m in re.finditer('_', s):
            if m.start() and _is_enum(s[:m.start()], records) and _spells(s[m.end():], cands, k + 1, records):
                return True
    return False


# The .NET type names in lower case: a name spelling one of them otherwise ("int32") is a misspelt
# type, never the game's enum.
_TYPE_SPELLINGS = {n.lower() for n in NUMBER_ALSO | NOT_NUMBERS}


def _is_enum(s, records=frozenset()):
    return (bool(re.fullmatch(r'[A-Za-z]\w*', s)) and s not in NOT_NUMBERS and not s.endswith('_arr_')
            and s not in records and (s in NUMBER_ALSO or s.lower() not in _TYPE_SPELLINGS))


def slot_name(cls_full, method, param_names, result_name):
    return '__' + cls_full.replace('.', '_') + '__' + method.replace('<', '_').replace('>', '_') + ''.join(
        '_' + p for p in param_names) + '_' + result_name + '__Delegate'
