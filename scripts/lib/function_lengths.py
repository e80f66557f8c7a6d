#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The FuseField developers
# SPDX-License-Identifier: MIT
"""Lists the C++ functions longer than a limit (60 lines by default).

A function's length is counted from the first line of its declarator (the line where its
return type or name begins) to the line of its closing brace, both included, so blank lines and
comments inside it count too. Lambdas and local classes count towards the function they stand
in. The scan reads the text with comments, string and character literals (raw strings too) and
preprocessor lines blanked out, then matches braces: a brace at namespace or class level whose
heading ends like a parameter list (a closing parenthesis, then qualifiers such as const,
noexcept, override or a trailing return type, or a constructor's initializer list) opens a
function body.

Usage: function_lengths.py [--limit N] PATH...   (folders are searched for .cpp/.cc/.h/.hpp)
Prints one line a long function (file:line: name is N lines) and exits 1 when there is any; exits
2 when a file's braces do not match or no function is found at all (the scan would be wrong).
"""

import argparse
import os
import re
import sys

SOURCE_ENDINGS = (".cpp", ".cc", ".h", ".hpp")


def blank_non_code(text):
    """Returns the text with comments, literals and preprocessor lines turned into spaces
    (newlines kept, so line numbers stay)."""
    out = []
    i, n = 0, len(text)
    line_start = True
    while i < n:
        c = text[i]
        if line_start and c == "#":
            # A preprocessor line, with its continuations.
            while i < n and text[i] != "\n":
                if text[i] == "\\" and i + 1 < n and text[i + 1] == "\n":
                    out.append(" \n")
                    i += 2
                    continue
                out.append(" ")
                i += 1
            continue
        if c == "\n":
            out.append(c)
            line_start = True
            i += 1
            continue
        if c in " \t":
            out.append(c)
            i += 1
            continue
        line_start = False
        if text.startswith("//", i):
            while i < n and text[i] != "\n":
                out.append(" ")
                i += 1
            continue
        if text.startswith("/*", i):
            end = text.find("*/", i + 2)
            end = n if end < 0 else end + 2
            out.append(re.sub(r"[^\n]", " ", text[i:end]))
            i = end
            continue
        raw = re.match(r'(?:u8|u|U|L)?R"([^()\\ ]{0,16})\(', text[i:i + 24])
        if raw and (i == 0 or not (text[i - 1].isalnum() or text[i - 1] == "_")):
            close = text.find(")" + raw.group(1) + '"', i + raw.end())
            end = n if close < 0 else close + len(raw.group(1)) + 2
            out.append('"' + re.sub(r"[^\n]", " ", text[i + 1:end - 1]) + '"')
            i = end
            continue
        if c == '"' or (c == "'" and not (i > 0 and text[i - 1].isalnum())):
            # A string or character literal (a ' between digits is a digit separator).
            j = i + 1
            while j < n and text[j] != c and text[j] != "\n":
                j += 2 if text[j] == "\\" else 1
            out.append(c + " " * (min(j, n) - i - 1) + (c if j < n else ""))
            i = j + 1
            continue
        out.append(c)
        i += 1
    return "".join(out)


QUALIFIERS = re.compile(
    r"""\)\s*(?:(?:const|volatile|noexcept(?:\s*\([^()]*\))?|override|final|mutable|&&|&|
            ->\s*[\w:<>,\s*&\[\]]+?)\s*)*$""",
    re.VERBOSE,
)
NOT_FUNCTION = re.compile(r"^\s*(?:template\s*<.*>\s*)?(?:class|struct|union|enum|namespace)\b|^\s*extern\s*$")


def strip_initializer_list(heading):
    """A constructor's heading `X::X(args) : a(1), b{2}` with its initializer list cut off, or
    the heading as it is."""
    depth = 0
    for k, ch in enumerate(heading):
        if ch in "([<":
            depth += 1
        elif ch in ")]>":
            depth -= 1
        elif ch == ":" and depth == 0:
            before, after = heading[k - 1:k], heading[k + 1:k + 2]
            if before != ":" and after != ":" and heading[:k].rstrip().endswith(")"):
                return heading[:k]
    return heading


def function_name(heading):
    head = strip_initializer_list(heading)
    paren = head.find("(")
    if head.lstrip().startswith("operator") or "operator" in head[:paren]:
        m = re.search(r"([\w:~]*operator\s*(?:\(\)|[^\s(]+))\s*\(", head)
        if m:
            return m.group(1)
    m = re.search(r"([\w:~]+)\s*$", head[:paren]) if paren >= 0 else None
    return m.group(1) if m else head.strip()[:40]


def is_function_heading(heading):
    if NOT_FUNCTION.search(heading):
        return False
    head = strip_initializer_list(heading).strip()
    if not head or "(" not in head:
        return False
    first_paren = head.find("(")
    before_paren = head[:first_paren]
    if "operator" not in before_paren and re.search(r"(?<![=!<>])=(?!=)", before_paren):
        return False  # a variable with a brace initializer
    return bool(QUALIFIERS.search(head))


class UnmatchedBraces(Exception):
    pass


def functions(path):
    """Every function defined in the file: (first line, name, length in lines)."""
    with open(path, encoding="utf-8", errors="replace") as f:
        code = blank_non_code(f.read())
    found = []
    stack = []  # for each open brace: "function", "scope" (namespace, class) or "other"
    heading_start = 0  # where the text before the next brace at this level begins
    pending = None  # (start offset, name) of a function whose initializer list is not over
    line_of = [0] * (len(code) + 1)
    line = 1
    for k, ch in enumerate(code):
        line_of[k] = line
        if ch == "\n":
            line += 1
    line_of[len(code)] = line
    i = 0
    while i < len(code):
        ch = code[i]
        inside_function = "function" in stack
        if ch == "{":
            if inside_function:
                stack.append("other")
            else:
                heading = code[heading_start:i]
                if pending is not None:
                    stack.append("function")
                    heading = None
                elif is_function_heading(heading):
                    start = heading_start + (len(heading) - len(heading.lstrip()))
                    pending = (start, function_name(heading))
                    stack.append("function")
                elif NOT_FUNCTION.search(heading) or not heading.strip() or heading.strip().endswith(")"):
                    stack.append("scope")
                    heading_start = i + 1
                else:
                    stack.append("other")
            i += 1
            continue
        if ch == "}":
            if not stack:
                raise UnmatchedBraces(f"a closing brace without an opening one on line {line_of[i]}")
            kind = stack.pop()
            if kind == "function" and "function" not in stack:
                following = code[i + 1:].lstrip()[:1]
                if following in (",", "{"):
                    pass  # a brace-initialized member: the body is still to come
                else:
                    start, name = pending
                    first, last = line_of[start], line_of[i]
                    found.append((first, name, last - first + 1))
                    pending = None
                    heading_start = i + 1
            elif "function" not in stack:
                heading_start = i + 1
            i += 1
            continue
        if not inside_function and ch == ";":
            heading_start = i + 1
            pending = None
        elif not inside_function and ch == ":" and pending is None:
            # An access label (public:, signals:) ends a heading; a scope operator does not.
            before = code[heading_start:i].strip()
            if code[i + 1:i + 2] != ":" and code[i - 1:i] != ":" and re.fullmatch(
                    r"(?:public|private|protected|signals|Q_SIGNALS|(?:public|private|protected)\s+(?:slots|Q_SLOTS))",
                    before):
                heading_start = i + 1
        i += 1
    if stack:
        raise UnmatchedBraces(f"{len(stack)} braces left open at the end")
    return found


def sources(paths):
    for path in paths:
        if os.path.isdir(path):
            for root, dirs, files in os.walk(path):
                dirs.sort()
                for name in sorted(files):
                    if name.endswith(SOURCE_ENDINGS):
                        yield os.path.join(root, name)
        elif path.endswith(SOURCE_ENDINGS):
            yield path


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--limit", type=int, default=60)
    parser.add_argument("--all", action="store_true", help="print every function and its length")
    parser.add_argument("paths", nargs="+")
    args = parser.parse_args()
    count = 0
    files = 0
    seen = 0
    for path in sources(args.paths):
        files += 1
        try:
            found = functions(path)
        except UnmatchedBraces as why:
            print(f"{path}: cannot read its functions: {why}", file=sys.stderr)
            return 2
        seen += len(found)
        for line, name, length in found:
            if args.all:
                print(f"{path}:{line}: {name} {length}")
            elif length > args.limit:
                print(f"{path}:{line}: {name} is {length} lines (at most {args.limit})")
                count += 1
    if files and not seen:
        print(f"no function found in {files} files: the scan does not read them", file=sys.stderr)
        return 2
    if count:
        print(f"{count} functions over {args.limit} lines in {files} files", file=sys.stderr)
        return 1
    print(f"no function over {args.limit} lines among {seen} functions in {files} files")
    return 0

if __name__ == "__main__":
    sys.exit(main())
