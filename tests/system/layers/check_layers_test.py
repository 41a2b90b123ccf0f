#!/usr/bin/env python3
"""Runs the layer check on small trees, each breaking one of its rules, and on one that breaks none.

    check_layers_test.py PATH-OF-check-layers
"""
import os
import subprocess
import sys
import tempfile
import unittest

CHECK = None

# The layers core (plain), ui and editor, and a platform whose widget library has a folder and a single header.
TREE = {
    "src/CMakeLists.txt": "set(ZUSNMP_PLAIN_LAYERS core)\nforeach(layer core ui editor)\n    zusnmp_add_layer(${layer})\nendforeach()\n",
    "platform/CMakeLists.txt": "set(widget_files\n    ${include}/system/HelpWindow.h system/HelpWindow.cpp)\n"
    "zusnmp_add_folders(tarvenor_platform widgets ${include}/widgets)\n",
    "src/core/Store.h": '#pragma once\n#include <platform/system/Files.h>\n#include <QString>\n',
    "src/core/include/zusnmp/Agents.h": "#pragma once\n",
    "src/ui/Items.cpp": '#include "core/Store.h"\n#include <zusnmp/Agents.h>\n#include <platform/widgets/Icons.h>\n'
    "#include <QTreeWidget>\n",
    "src/ui/Page.ui": "<ui><widget><header>ui/Items.h</header></widget></ui>\n",
    "src/editor/Pad.cpp": '#include "ui/Items.h"\n',
    "src/editor/include/zusnmp/PadFrame.h": "#pragma once\n",
}

# Each a file that breaks one rule, and what the check must say of it.
BROKEN = [
    ("a public header of a higher layer", "src/core/Bad.cpp", "#include <zusnmp/PadFrame.h>\n",
     "includes zusnmp/PadFrame.h [editor]"),
    ("a higher layer's folder", "src/ui/Bad.cpp", '#include "editor/Pad.h"\n', "includes editor/Pad.h [editor]"),
    ("a path relative to the file", "src/ui/sub/Bad.cpp", '#include "../../editor/Pad.cpp"\n',
     "includes ../../editor/Pad.cpp [editor]"),
    ("a form naming a higher layer's widget", "src/ui/Bad.ui", "<ui><header>zusnmp/PadFrame.h</header></ui>\n",
     "includes zusnmp/PadFrame.h [editor]"),
    ("a widget by its module", "src/core/Bad.cpp", "#include <QtWidgets/QTreeWidget>\n",
     "includes the widget QtWidgets/QTreeWidget"),
    ("a header of the platform's widget folder", "src/core/Bad.cpp", "#include <platform/widgets/Icons.h>\n",
     "includes the widget platform/widgets/Icons.h"),
    ("a single header of the platform's widget library", "src/core/Bad.h", "#include <platform/system/HelpWindow.h>\n",
     "includes the widget platform/system/HelpWindow.h"),
    ("a form in a plain layer", "src/core/Bad.ui", "<ui></ui>\n", "src/core/Bad.ui [core] is a form"),
]


def write(root, files):
    for name, text in files.items():
        path = os.path.join(root, name)
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "w") as file:
            file.write(text)


def check(root):
    done = subprocess.run([sys.executable, CHECK, root], capture_output=True, text=True, timeout=30)
    return done.returncode, done.stdout


class CheckLayers(unittest.TestCase):
    def test_a_tree_that_keeps_the_rules_passes(self):
        with tempfile.TemporaryDirectory() as root:
            write(root, TREE)
            self.assertEqual(check(root), (0, "0 include(s) point up the order of the layers or bring a widget into"
                                              " a plain layer\n"))

    def test_each_broken_rule_is_refused_and_named(self):
        for about, name, text, said in BROKEN:
            with self.subTest(about), tempfile.TemporaryDirectory() as root:
                write(root, TREE | {name: text})
                status, output = check(root)
                self.assertEqual(status, 1, output)
                self.assertIn(said, output)
                self.assertTrue(output.endswith("\n1 include(s) point up the order of the layers or bring a widget"
                                                " into a plain layer\n"), output)

    def test_a_tree_without_layers_is_refused(self):
        with tempfile.TemporaryDirectory() as root:
            write(root, TREE | {"src/CMakeLists.txt": "project(x)\n"})
            status, output = check(root)
            self.assertNotEqual(status, 0)


if __name__ == "__main__":
    CHECK = sys.argv.pop(1)
    unittest.main()
