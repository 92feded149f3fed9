"""The function bodies of a C++ source, as the checks beside this file read them."""
import re

SIGNATURE = re.compile(r'((?:\w+::)*~?\w+)\s*\(((?:[^()]|\([^()]*\))*)\)[^()]*$')
NOT_A_FUNCTION = re.compile(r'if|for|while|switch|catch')


def functions(text):
    """(qualified name, parameter names, offset of '{', offset of '}') of every function body that
    no other function holds (namespaces and class bodies looked through). text is best stripped of
    comments and string contents first."""
    out, opened, last = [], [], 0
    for i, ch in enumerate(text):
        if ch == '{':
            head = text[last:i]
            kind, name, params = 'block', '', []
            if re.search(r'\bnamespace\b[^;{}]*$', head):
                kind = 'namespace'
            elif all(k != 'function' for k, *_ in opened):
                m = SIGNATURE.search(head)
                if m and not NOT_A_FUNCTION.fullmatch(m.group(1)):
                    kind, name = 'function', m.group(1)
                    params = [re.findall(r'\w+', p)[-1] for p in m.group(2).split(',') if re.findall(r'\w+', p)]
            opened.append((kind, name, params, i))
            last = i + 1
        elif ch == '}':
            if opened:
                kind, name, params, start = opened.pop()
                if kind == 'function':
                    out.append((name, params, start, i))
            last = i + 1
        elif ch == ';':
            last = i + 1
    return out
