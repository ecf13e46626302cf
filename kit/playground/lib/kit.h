/*
 * The playground kit: what every driver shares.
 *
 * A driver describes its structure with a table of commands (the exported
 * operations it offers, each with its arguments and a one-line description)
 * and callbacks that draw, write as Graphviz and release the structure.
 * kit_main() does the rest: it reads commands from a terminal (numbered menu,
 * prompts) or from a script (one command per line), parses and checks the
 * integer arguments, runs the command and draws the structure after it.
 *
 * The kit is cut by concept, one header each:
 *   session/session.h  the driver record, kit_main and its built-in commands
 *   input/input.h      reading lines, words, integers and arguments
 *   model/model.h      the structure as the driver found it, and its checks
 *   render/render.h    the pictures and their Graphviz form
 *   record/record.h    recording a session as a step-through page (--html)
 */
#ifndef KIT_H
#define KIT_H

#include "input/input.h"
#include "model/model.h"
#include "record/record.h"
#include "render/render.h"
#include "session/session.h"

#endif /* KIT_H */
