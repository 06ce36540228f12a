#!/usr/bin/env python3
"""The translations check on small source trees: one fault of each kind.

Usage: check_translations_test.py <scripts/check-translations> <lupdate>
"""

import os
import re
import subprocess
import sys
import tempfile
import unittest
import xml.etree.ElementTree as ET

SCRIPT = None
LUPDATE = None

SOURCE = r'''#include <QCoreApplication>

class Menu {
    Q_DECLARE_TR_FUNCTIONS(Menu)
public:
    void build(int count);
};

void Menu::build(int count)
{
    tr("Open %1");
    tr("&Copy");
    tr("Cu&t");
    tr("%n file(s)", nullptr, count);
}
'''

# The languages of the fixture: two plural forms, one, and the source language.
LANGUAGES = ['de_DE', 'ja_JP', 'en_US']

GOOD_GERMAN = {
    'Open %1': '%1 öffnen',
    '&Copy': '&Kopieren',
    'Cu&t': '&Ausschneiden',
    '%n file(s)': ['%n Datei', '%n Dateien'],
}


def run(command):
    done = subprocess.run(command, stdout=subprocess.PIPE, stderr=subprocess.STDOUT, universal_newlines=True)
    return done.returncode, done.stdout


class Tree:
    """A source folder, its .ts files and the list of complete languages."""

    def __init__(self, folder, source=SOURCE):
        self.root = folder
        os.makedirs(os.path.join(folder, 'src'))
        os.makedirs(os.path.join(folder, 'ts'))
        self.write_source(source)

    def write_source(self, text, name='menu.cpp'):
        with open(os.path.join(self.root, 'src', name), 'w', encoding='utf-8') as handle:
            handle.write(text)

    def command(self, *extra):
        return [sys.executable, SCRIPT, '--root', self.root, '--lupdate', LUPDATE,
                '--ts-dir', os.path.join(self.root, 'ts'), '--languages'] + LANGUAGES + ['--sources', 'src'] + list(extra)

    def update(self):
        status, output = run(self.command('--update'))
        assert status == 0, output

    def check(self, complete=()):
        with open(os.path.join(self.root, 'ts', 'complete-languages.txt'), 'w') as handle:
            handle.write('# enforced\n' + ''.join(code + '\n' for code in complete))
        return run(self.command())

    def ts(self, code):
        return os.path.join(self.root, 'ts', 'glimra_%s.ts' % code)

    def translate(self, code, texts):
        """Fills translations as a translator's script would, then lets lupdate format the file."""
        tree = ET.parse(self.ts(code))
        for message in tree.getroot().iter('message'):
            source = message.findtext('source')
            if source not in texts:
                continue
            translation = message.find('translation')
            for child in list(translation):
                translation.remove(child)
            translation.attrib.pop('type', None)
            value = texts[source]
            if isinstance(value, list):
                translation.text = None
                for form in value:
                    ET.SubElement(translation, 'numerusform').text = form
            else:
                translation.text = value
        tree.write(self.ts(code), encoding='utf-8', xml_declaration=True)
        self.update()


class CheckTranslations(unittest.TestCase):
    def setUp(self):
        self.folder = tempfile.TemporaryDirectory(prefix='glimra-ts-test-')
        self.tree = Tree(os.path.join(self.folder.name, 'tree'))
        self.tree.update()

    def tearDown(self):
        self.folder.cleanup()

    def assertFails(self, output_and_status, *patterns):
        status, output = output_and_status
        self.assertEqual(status, 1, output)
        for pattern in patterns:
            self.assertRegex(output, pattern)

    def test_update_writes_every_language_and_fills_english(self):
        for code in LANGUAGES:
            self.assertTrue(os.path.exists(self.tree.ts(code)), code)
        with open(self.tree.ts('en_US'), encoding='utf-8') as handle:
            text = handle.read()
        self.assertIn('<source>&amp;Copy</source>\n        <translation>&amp;Copy</translation>', text)
        # A plural message is left to a person.
        self.assertRegex(text, r'(?s)<source>%n file\(s\)</source>\s*<translation type="unfinished">')

    def test_complete_languages_pass_and_others_are_only_counted(self):
        self.tree.translate('de_DE', GOOD_GERMAN)
        self.tree.translate('en_US', {'%n file(s)': ['%n file', '%n files']})
        status, output = self.tree.check(complete=['de_DE', 'en_US'])
        self.assertEqual(status, 0, output)
        self.assertIn('ja_JP: 4 messages, 4 unfinished (not enforced yet)', output)
        self.assertFails(self.tree.check(complete=['de_DE', 'ja_JP']),
                         r'glimra_ja_JP.ts: Menu: "Open %1": no finished translation')

    def test_faults_of_a_finished_translation(self):
        cases = [
            ('de_DE', {'Open %1': 'Öffnen'}, r'"Open %1": lost %1'),
            ('de_DE', {'Open %1': '%1 öffnen %2'}, r'"Open %1": added %2'),
            ('de_DE', {'Open %1': '%L1 öffnen'}, r'"Open %1": lost %1.*\n.*added %L1'),
            ('de_DE', {'%n file(s)': ['%n Datei', '']}, r'"%n file\(s\)": empty translation \(plural form 2\)'),
            ('de_DE', {'%n file(s)': ['Eine Datei', '%n Dateien']}, r'"%n file\(s\)": lost %n \(plural form 1\)'),
            ('de_DE', {'&Copy': 'Kopieren'}, r'"&Copy": needs exactly one accelerator'),
            ('de_DE', {'&Copy': '&Kopieren', 'Cu&t': '&Kürzen'},
             r'Menu: accelerator &K used by "&Kopieren", "&Kürzen"'),
            ('en_US', {'Open %1': 'Open the file %1'}, r'"Open %1": the English translation differs from its source'),
        ]
        for code, texts, pattern in cases:
            with self.subTest(code=code, texts=texts):
                self.tree.translate(code, dict(GOOD_GERMAN, **texts) if code == 'de_DE' else texts)
                # Faults of finished translations count in every language, enforced or not.
                self.assertFails(self.tree.check(), pattern)
                self.tree.translate(code, GOOD_GERMAN if code == 'de_DE' else {'Open %1': 'Open %1'})

    def test_plural_forms_follow_the_language(self):
        self.tree.translate('ja_JP', {'%n file(s)': ['%n 個のファイル', '%n 個のファイル']})
        # lupdate itself trims the forms to the language's count.
        with open(self.tree.ts('ja_JP'), encoding='utf-8') as handle:
            self.assertEqual(handle.read().count('<numerusform>'), 1)
        self.assertNotIn('plural forms', self.tree.check()[1])

    def test_stale_files_fail_whatever_the_list(self):
        self.tree.write_source('#include <QCoreApplication>\n'
                               'QString later() { return QCoreApplication::translate("Menu", "Paste"); }\n',
                               'later.cpp')
        self.assertFails(self.tree.check(), r'glimra_de_DE.ts: stale, 1 text\(s\) of the code missing: Menu "Paste"')

    def test_hand_formatted_file_is_stale(self):
        tree = ET.parse(self.tree.ts('de_DE'))
        tree.write(self.tree.ts('de_DE'), encoding='utf-8')
        self.assertFails(self.tree.check(), r"glimra_de_DE.ts: stale, not in lupdate's format")

    def test_missing_file_fails(self):
        os.remove(self.tree.ts('ja_JP'))
        self.assertFails(self.tree.check(), r'glimra_ja_JP.ts: missing')

    def test_text_in_a_context_lupdate_cannot_know_fails(self):
        # A file-local tr() helper: lupdate files the text under no context
        # (or the caller's), while the program looks it up under the helper's.
        self.tree.write_source('#include <QCoreApplication>\n'
                               'namespace { QString tr(const char* t) { return QCoreApplication::translate("Menu", t); } }\n'
                               'QString helper() { return tr("Hidden"); }\n', 'helper.cpp')
        self.tree.update()
        self.assertFails(self.tree.check(), r'lupdate cannot place a text.*helper.cpp:3: ')

    def test_unknown_language_in_the_list_fails(self):
        self.assertFails(self.tree.check(complete=['xx_XX']), r'lists xx_XX, which is not a language of the table')


if __name__ == '__main__':
    SCRIPT, LUPDATE = sys.argv[1], sys.argv[2]
    unittest.main(argv=sys.argv[:1], verbosity=1)
