#!/usr/bin/env python3
"""The check of the language tables against the English one."""

import importlib.machinery
import importlib.util
import json
import tempfile
import unittest
from pathlib import Path

TOOL = Path(__file__).resolve().parents[2] / "tools/collect-texts"
loader = importlib.machinery.SourceFileLoader("collect_texts", str(TOOL))
collect_texts = importlib.util.module_from_spec(importlib.util.spec_from_loader("collect_texts", loader))
loader.exec_module(collect_texts)

ENGLISH = {
    "Play": "Play",
    "{0:n0} Gold": "{0:n0} Gold",
    "Reach <color=yellow>{0}</color>": "Reach <color=yellow>{0}</color>",
}


class TableFaults(unittest.TestCase):
    def faults(self, table, name="6-French.json"):
        with tempfile.TemporaryDirectory() as folder:
            path = Path(folder) / name
            path.write_text(table if isinstance(table, str) else json.dumps(table))
            return list(collect_texts.table_faults(path, ENGLISH))

    def test_a_complete_table_passes_even_with_the_markup_moved(self):
        table = {"Play": "Jouer", "{0:n0} Gold": "Or : {0:n0}",
                 "Reach <color=yellow>{0}</color>": "<color=yellow>{0}</color> !"}
        self.assertEqual(self.faults(table), [])

    def test_missing_empty_stale_and_altered_entries_are_each_named(self):
        table = {"Play": "", "{0:n0} Gold": "{0} or", "Reach <color=yellow>{0}</color>": "Atteins {0}", "Old": "Vieux"}
        faults = self.faults(table)
        self.assertEqual(len(faults), 4, faults)
        self.assertTrue(faults[0].startswith('lacks "Play"'))
        self.assertTrue(all("changes the placeholders or tags" in fault for fault in faults[1:3]))
        self.assertTrue(faults[3].startswith('keeps "Old"'))

    def test_a_table_that_the_game_cannot_load_is_a_fault(self):
        self.assertIn("is not named for a language, as NUMBER-Name.json", self.faults({**ENGLISH}, "6-Francais.json"))
        self.assertTrue(self.faults("{")[0].startswith("is not JSON"))
        self.assertEqual(self.faults({"Play": 1}), ["is not an object of texts"])


if __name__ == "__main__":
    unittest.main()
