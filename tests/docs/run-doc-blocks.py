#!/usr/bin/env python3
"""Runs every command of README.md and docs/*.md as written, in order.

The files are read in that order (README.md first, then docs/ by name), and
every block runs in one scratch copy of the tree's files, with HOME in the
scratch folder too. Each file starts in the copy's top folder, with the
variables that the files before it exported (the README's PATH, say).

Fenced blocks:
  ```sh (or bash, shell, console)
      Lines starting "$ " are commands, each followed by the output it
      prints (standard output and error together, standard input empty).
      A line "..." in an output stands for any number of lines. A command
      line ending in a backslash goes on in the next line. A block without
      "$ " lines is run as a whole with bash -e. Every command must end with
      status 0: a failure the text shows is written `cmd || echo "status $?"`.
  ```cpp
      A whole program: compiled against the installed evaluator (the
      copy's build/ folder installed into a prefix of its own), then run.
  ```text after a line <!-- doc-check: output -->
      The output of the block before it, as above.
  any block after a line <!-- doc-check: file PATH -->
      Written to PATH (from the folder the commands are in) before the
      blocks after it run.
  any block after a line <!-- doc-check: skip REASON -->
      Not run; REASON is one of SKIPS below.
Other blocks (text, cmake, bat) are prose. Relative links must name files
of the tree. Examples must leave the tree's tracked files as they were.

Usage: tests/docs/run-doc-blocks.py [--keep] [FILE.md...]
Status 0 when every block did as its text says; 1 with each failure named
(file, line, command, the expected and the printed output); 2 a wrong call.
"""

import difflib
import hashlib
import os
import re
import shutil
import subprocess
import sys
import tempfile

SKIPS = {
    "installs": "installs packages",
    "windows": "builds for Windows or runs there",
    "web": "builds or tests the web page",
    "terminal": "needs a terminal",
    "ci": "a step of CI on its own",
    "benchmark": "a benchmark: minutes of timing on a quiet machine",
}
SHELL = {"sh", "bash", "shell", "console"}
TIMEOUT = 900  # seconds for one command: the package build is the longest
MARKER = re.compile(r"^<!--\s*doc-check:\s*(\S+)\s*(.*?)\s*-->\s*$")
FENCE = re.compile(r"^(```+|~~~+)\s*([\w+-]*)")
LINK = re.compile(r"\]\(([^)\s]+)\)")

failures = []


def fail(where, what, expected=None, got=None):
    text = f"FAIL {where}: {what}"
    if expected is not None:
        diff = difflib.unified_diff(expected, got, "as the text shows", "as printed", lineterm="", n=2)
        text += "\n" + "\n".join("    " + line for line in diff)
    print(text, flush=True)
    failures.append(where)


def blocks(path):
    """(line, language, marker, argument, text lines) of each fenced block."""
    lines = open(path, encoding="utf-8").read().split("\n")
    found, i = [], 0
    while i < len(lines):
        m = FENCE.match(lines[i])
        if not m:
            i += 1
            continue
        fence, lang = m.group(1), m.group(2).lower()
        marker = argument = None
        j = i - 1
        while j >= 0 and not lines[j].strip():
            j -= 1
        mm = MARKER.match(lines[j]) if j >= 0 else None
        if mm:
            marker, argument = mm.group(1), mm.group(2)
        end = i + 1
        while end < len(lines) and not lines[end].startswith(fence[0] * len(fence)):
            end += 1
        if end == len(lines):
            fail(f"{path}:{i + 1}", "the block is never closed")
        found.append((i + 1, lang, marker, argument, lines[i + 1:end]))
        i = end + 1
    return found


def matches(expected, got):
    """The printed lines fit the shown ones, "..." standing for any lines."""
    if not expected:
        return not got
    if expected[0] == "...":
        return any(matches(expected[1:], got[k:]) for k in range(len(got) + 1))
    return bool(got) and got[0] == expected[0] and matches(expected[1:], got[1:])


class Shell:
    """Commands run one by one, each with the variables and folder the last left."""

    def __init__(self, root, home):
        self.root = root
        self.home = home
        self.exports = ""
        self.cwd = root
        self.state = os.path.join(home, ".doc-check-state")

    def run(self, script):
        wrapper = (
            f'{self.exports}\ncd "$1" || exit 99\n'
            f'{script}\n'
            'status=$?\n'
            f'export -p | grep -Ev "^declare -x (PWD|OLDPWD|SHLVL|_)=" >"{self.state}.env"\n'
            f'pwd >"{self.state}.pwd"\n'
            'exit $status\n'
        )
        env = dict(os.environ, HOME=self.home)
        try:
            done = subprocess.run(["bash", "-e", "-c", wrapper, "doc", self.cwd], env=env,
                                  stdin=subprocess.DEVNULL, stdout=subprocess.PIPE,
                                  stderr=subprocess.STDOUT, timeout=TIMEOUT)
            out, status = done.stdout.decode("utf-8", "replace"), done.returncode
        except subprocess.TimeoutExpired as e:
            out, status = (e.stdout or b"").decode("utf-8", "replace") + f"\n(killed after {TIMEOUT} s)", 124
        try:
            self.exports = open(self.state + ".env").read()
            self.cwd = open(self.state + ".pwd").read().strip() or self.cwd
        except OSError:
            pass
        lines = out.split("\n")
        if lines and lines[-1] == "":
            lines.pop()
        return status, lines


def commands(text):
    """(line in the block, command, expected output) of each command of a block with "$ " lines."""
    pairs, k = [], 0
    while k < len(text):
        if not text[k].startswith("$ "):
            k += 1
            continue
        start = k
        command = text[k][2:]
        while command.endswith("\\") and k + 1 < len(text):
            k += 1
            command += "\n" + text[k]
        k += 1
        output = []
        while k < len(text) and not text[k].startswith("$ "):
            output.append(text[k])
            k += 1
        while output and not output[-1].strip():
            output.pop()
        pairs.append((start, command, output))
    return pairs


def tracked_files(tree):
    listed = subprocess.run(["git", "-C", tree, "ls-files", "-z"], check=True,
                            stdout=subprocess.PIPE).stdout.decode().split("\0")
    return [f for f in listed if f and os.path.isfile(os.path.join(tree, f))]


def digest(path):
    with open(path, "rb") as f:
        return hashlib.sha256(f.read()).hexdigest()


class Run:
    def __init__(self, tree, scratch):
        self.tree = tree
        self.copy = os.path.join(scratch, "taylor")
        self.home = os.path.join(scratch, "home")
        os.makedirs(self.home)
        self.files = tracked_files(tree)
        for f in self.files:
            target = os.path.join(self.copy, f)
            os.makedirs(os.path.dirname(target), exist_ok=True)
            shutil.copy2(os.path.join(tree, f), target, follow_symlinks=False)
        self.sums = {f: digest(os.path.join(self.copy, f)) for f in self.files}
        self.shell = Shell(self.copy, self.home)
        self.prefix = None
        self.last_output = None

    def check_links(self, doc, text_lines):
        base = os.path.dirname(os.path.join(self.tree, doc))
        for n, line in enumerate(text_lines, 1):
            for target in LINK.findall(line):
                if re.match(r"^[a-z]+:|^#", target):
                    continue
                path = os.path.normpath(os.path.join(base, target.split("#")[0]))
                if not os.path.exists(path):
                    fail(f"{doc}:{n}", f"the link {target} names no file of the tree")

    def shell_block(self, where, text):
        pairs = commands(text)
        if not pairs:
            status, out = self.shell.run("\n".join(text))
            self.last_output = out
            if status != 0:
                fail(where, f"the block ended with status {status}; its last lines:\n    "
                     + "\n    ".join(out[-15:]))
            else:
                print(f"ok   {where}: {text[0] if text else ''}", flush=True)
            return
        doc, line = where.rsplit(":", 1)
        for offset, command, expected in pairs:
            status, out = self.shell.run(command)
            self.last_output = out
            label = f"{doc}:{int(line) + 1 + offset}: $ {command.splitlines()[0]}"
            if status != 0:
                fail(label, f"status {status}; it printed:\n    " + "\n    ".join(out[-15:]))
            elif not matches(expected, out):
                fail(label, "the output differs", expected, out)
            else:
                print(f"ok   {label}", flush=True)

    def cpp_block(self, where, text):
        saved = self.shell.cwd
        try:
            self.build_and_run(where, text)
        finally:
            self.shell.cwd = saved

    def build_and_run(self, where, text):
        if self.prefix is None:
            self.prefix = os.path.join(self.home, "doc-check-prefix")
            status, out = self.shell.run(
                f'cmake --install "{self.copy}/build" --prefix "{self.prefix}" >/dev/null')
            if status != 0:
                fail(where, "installing the copy's build/ (for the C++ blocks) failed:\n    "
                     + "\n    ".join(out[-15:]))
                return
        project = tempfile.mkdtemp(prefix="cpp-", dir=self.home)
        with open(os.path.join(project, "main.cpp"), "w") as f:
            f.write("\n".join(text) + "\n")
        with open(os.path.join(project, "CMakeLists.txt"), "w") as f:
            f.write("cmake_minimum_required(VERSION 3.16)\nproject(snippet CXX)\n"
                    "find_package(taylor CONFIG REQUIRED)\nadd_executable(snippet main.cpp)\n"
                    "target_compile_options(snippet PRIVATE -Wall -Wextra -Werror)\n"
                    "target_link_libraries(snippet PRIVATE taylor::evaluator)\n")
        status, out = self.shell.run(
            f'cd "{project}" && cmake -S . -B build -DCMAKE_PREFIX_PATH="{self.prefix}" >/dev/null'
            ' && cmake --build build >/dev/null')
        if status != 0:
            fail(where, "the C++ block does not build:\n    " + "\n    ".join(out[-25:]))
            return
        self.shell.cwd = project
        status, out = self.shell.run("./build/snippet")
        self.last_output = out
        if status != 0:
            fail(where, f"the C++ block's program ended with status {status}")
        else:
            print(f"ok   {where}: the C++ block builds and runs", flush=True)

    def document(self, doc):
        path = os.path.join(self.tree, doc)
        self.check_links(doc, open(path, encoding="utf-8").read().split("\n"))
        self.shell.cwd = self.copy
        for line, lang, marker, argument, text in blocks(path):
            where = f"{doc}:{line}"
            if marker == "skip":
                if argument not in SKIPS:
                    fail(where, f'"skip {argument}": the reasons are {", ".join(sorted(SKIPS))}')
                else:
                    print(f"skip {where}: {SKIPS[argument]}", flush=True)
                continue
            if marker == "file":
                target = os.path.join(self.shell.cwd, argument)
                os.makedirs(os.path.dirname(target), exist_ok=True)
                with open(target, "w") as f:
                    f.write("\n".join(text) + "\n")
                print(f"file {where}: {argument}", flush=True)
                if lang != "cpp":
                    continue
            elif marker == "output":
                if self.last_output is None:
                    fail(where, "an output block with no block before it")
                elif not matches(text, self.last_output):
                    fail(where, "the output of the block before differs", text, self.last_output)
                else:
                    print(f"ok   {where}: the output shown", flush=True)
                continue
            elif marker is not None:
                fail(where, f'unknown marker "doc-check: {marker}"')
                continue
            if lang in SHELL:
                self.shell_block(where, text)
            elif lang == "cpp":
                self.cpp_block(where, text)

    def untouched(self):
        for f in self.files:
            path = os.path.join(self.copy, f)
            if not os.path.isfile(path) or digest(path) != self.sums[f]:
                fail(f, "an example wrote over this tracked file (or removed it)")


def main():
    args = sys.argv[1:]
    keep = "--keep" in args
    args = [a for a in args if a != "--keep"]
    if any(a.startswith("-") for a in args):
        print(next(l for l in __doc__.split("\n") if l.startswith("Usage:")), file=sys.stderr)
        return 2
    tree = subprocess.run(["git", "rev-parse", "--show-toplevel"], check=True,
                          stdout=subprocess.PIPE, cwd=os.path.dirname(os.path.abspath(__file__))
                          ).stdout.decode().strip()
    docs = args or ["README.md"] + sorted(
        os.path.join("docs", f) for f in os.listdir(os.path.join(tree, "docs")) if f.endswith(".md"))
    scratch = tempfile.mkdtemp(prefix="doc-check-")
    try:
        run = Run(tree, scratch)
        for doc in docs:
            print(f"== {doc}", flush=True)
            run.document(doc)
        run.untouched()
    finally:
        if keep:
            print(f"scratch copy kept: {scratch}")
        else:
            shutil.rmtree(scratch, ignore_errors=True)
    if failures:
        print(f"{len(failures)} failed: " + ", ".join(failures))
        return 1
    print("every block did as its text says")
    return 0


if __name__ == "__main__":
    sys.exit(main())
