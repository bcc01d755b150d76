#!/usr/bin/env python3
"""Lists the questions whose yes erases what a card or a file holds (a
factory reset, a fix to the factory area, a file or template replaced) but
that are asked with a box whose Return says yes. Such a question must be
asked through an erase question, whose Return says no.

Usage: check_erasing_questions.py <source root> | --self-test
"""
import os
import re
import sys

# Asked with Return on yes.
PLAIN = re.compile(r'\b(questionMessageBox|questionBox3?|askQuestion|question)\s*\(')
# What a yes may erase, told by the text asked.
ERASING = re.compile(r'replaceFileQuestion|出厂|工厂区|已存在，是否替换|是否覆盖|是否加载模板|是否删除选中箱体')


def statements(text):
    """Yields (line number, statement) for every statement of a source."""
    start, line, depth, buf = 1, 1, 0, []
    for ch in text:
        buf.append(ch)
        if ch == '\n':
            line += 1
        elif ch in '({':
            depth += 1
        elif ch in ')}':
            depth = max(0, depth - 1)
        if ch in ';{}' and depth == 0 or ch == ';':
            yield start, ''.join(buf)
            buf, start = [], line
    if buf:
        yield start, ''.join(buf)


def findings(name, text):
    found = []
    for line, statement in statements(text):
        if PLAIN.search(statement) and ERASING.search(statement):
            found.append('%s:%d: %s' % (name, line, ' '.join(statement.split())[:160]))
    return found


def scan(root):
    found = []
    for top in ('app', 'libs', 'common'):
        for folder, _, files in os.walk(os.path.join(root, top)):
            for f in files:
                if f.endswith(('.cpp', '.h')):
                    path = os.path.join(folder, f)
                    with open(path, encoding='utf-8', errors='replace') as source:
                        found += findings(os.path.relpath(path, root), source.read())
    return found


def self_test():
    cases = [
        ('CustomMegBox::questionMessageBox(this, tr("提示"), tr("确定返回出厂设置吗？"), tr("确定"), tr("取消"));', True),
        ('if (question(Controls::replaceFileQuestion(target)) != 1)\n    return;', True),
        ('m_host->askQuestion(tr("提示"),\n    Controls::replaceFileQuestion(target), tr("确定"), tr("取消"));', True),
        ('CustomMegBox::eraseQuestionMessageBox(this, tr("提示"), tr("确定返回出厂设置吗？"), tr("确定"), tr("取消"));', False),
        ('if (eraseQuestion(tr("是否固化至工厂区？")) != 1)\n    return;', False),
        ('CustomMegBox::questionMessageBox(this, tr("提示"), tr("是否取消当前操作?"), tr("是"), tr("否"));', False),
    ]
    bad = [source for source, expected in cases if bool(findings('case', source)) != expected]
    for source in bad:
        print('self-test case misjudged:', source)
    return 1 if bad else 0


def main():
    if sys.argv[1:] == ['--self-test']:
        return self_test()
    if len(sys.argv) != 2:
        print(__doc__)
        return 2
    found = scan(sys.argv[1])
    for f in found:
        print(f)
    if found:
        print('%d erasing question(s) asked with Return on yes: ask them with an erase question.' % len(found))
        return 1
    return 0


if __name__ == '__main__':
    sys.exit(main())
