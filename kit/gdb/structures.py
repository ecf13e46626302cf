# gdb commands that draw the collection's structures in the program being
# debugged, with the pictures of kit/pictures/README.md.
#
# Load with:   source dist/share/gdb/structures.py
#
#   draw [--max N] [--dot FILE] [--json FILE] [--addresses] EXPR
#                                      the structure EXPR points to
#   draw/b EXPR                        a 32-bit word in binary
#
# A broken structure is drawn as far as it can be walked and the first fault
# is named on the line below. The command never stops a gdb script: every
# problem, from an unknown name to unreadable memory, ends as one line of
# text.
#
# This file only loads the package collection_gdb that lies beside it (the
# walkers, the model, its renderers and the command) and registers `draw`.
# gdb runs every sourced script in one namespace, __main__, shared with the
# user's own `python` commands: the command lives in the package's own
# modules, so nobody's `draw` or `Memory` can replace it, and this file
# leaves __main__ as it found it.

_main_before = dict(globals()) if __name__ == "__main__" else None


def _load_collection_gdb(here):
    """Loads (or loads again) the package beside this file and registers the
    command; it writes no bytecode into the source tree or dist/."""
    import importlib
    import importlib.util
    import os
    import sys

    package = os.path.join(here, "collection_gdb")
    for name in [n for n in sys.modules if n.split(".")[0] == "collection_gdb"]:
        del sys.modules[name]
    found = importlib.util.spec_from_file_location(
        "collection_gdb",
        os.path.join(package, "__init__.py"),
        submodule_search_locations=[package],
    )
    module = importlib.util.module_from_spec(found)
    writes_bytecode = sys.dont_write_bytecode
    sys.dont_write_bytecode = True
    sys.modules["collection_gdb"] = module
    try:
        found.loader.exec_module(module)
        importlib.import_module("collection_gdb.command").DrawCommand()
    finally:
        sys.dont_write_bytecode = writes_bytecode


def _leave_main_as_it_was(before):
    names = globals()
    for name in [n for n in names if n not in before]:
        del names[name]
    names.update(before)


import os as _os

# realpath: a link to this file still finds the package beside the real one.
_load_collection_gdb(_os.path.dirname(_os.path.realpath(__file__)))
if _main_before is not None:
    _leave_main_as_it_was(_main_before)
