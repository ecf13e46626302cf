"""The gdb side of the collection's pictures.

A structure in the program being debugged is walked once into a model
(model.py): its nodes with their session ids, its links, roots, cells and the
problems found. The text picture, the Graphviz text and the JSON line are
renderers of that model (text.py, dot.py, json_line.py); walkers.py walks
memory into it, one class per kind of record; command.py is the `draw`
command. kit/gdb/structures.py loads this package into gdb.
"""
