#include <unistd.h>
#include <stdlib.h>
#include <string.h>

#include "kit.h"
#include "record/record_private.h"

/*
 * The steps of a recorded session. Each step is written as soon as its
 * command is over, into a work file that kit_record_finish puts into the
 * page: {"command":...,"typed":[...],"output":...,"refused":...,
 * "calls":[...],"where":null,"views":[{"label":...,"model":...,"text":...}]}.
 * From step 1 on, the view is written as "model_delta" and "text_delta"
 * against the step before (kit/steps/README.md).
 */
static int active;              /* recording */
static const char *page_path;   /* the page to write */
static const char *driver_name; /* its title: "playground NAME" */
static FILE *steps;             /* the steps written so far, comma separated */
static int step_count;

/* The running command's line. A buffer of its own, not the heap: the
 * recorder takes no small blocks that the allocator would otherwise hand
 * back to the structure's next node, so node ids (which follow addresses)
 * stay as without --html. */
static char command[KIT_LINE_MAX * 2];
/* Its typed values and its watched calls, as JSON strings each after a
 * comma (buffers of their own too; a call that does not fit is left out). */
static char typed[KIT_LINE_MAX * 8];
static char calls[KIT_LINE_MAX * 32];
static int refused;
/* The session printed the structure's picture after the command's output. */
static int picture_follows;

int kit_recording(void) {
    return active;
}

/*
 * Text the kit's writers print (kit_json, kit_draw) is printed into one
 * work file, made once, and read back into buffers that live as long as
 * the recording and only grow (a typed value or a call: into a buffer of
 * its own, below). The recorder thus never takes or gives
 * back small blocks of memory between commands: the allocator hands a
 * freed node's address to the structure's next node as it would without
 * --html, and node ids (which follow addresses) stay the same.
 */
static FILE *scratch;
/* A stream over a buffer of its own in memory, longer than any list of
 * typed values or calls (what fills it fits in none). */
static char string_bytes[KIT_LINE_MAX * 32 + 2];
static FILE *strings;

typedef struct text_buffer {
    char *bytes;
    size_t size, room;
} text_buffer;

/* The JSON of a model written full, this step's picture and the picture
 * of the step before. */
static text_buffer model_json, text_now, text_before;

/* The step before, as the next step's delta compares with it: its model
 * (a copy; 0 in before_kept when it could not be made, and the next step
 * is then written full) and the lines of its picture. */
static kit_model model_before;
static int before_kept;
static kit_pieces lines_now, lines_before;
static kit_hunks text_hunks;

/* The work file, emptied, ready for printing. */
static FILE *scratch_begin(void) {
    rewind(scratch);
    if (ftruncate(fileno(scratch), 0) != 0)
        clearerr(scratch);
    return scratch;
}

/* Makes room in b for size bytes and a '\0'; 0 when memory runs out. */
static int make_room(text_buffer *b, size_t size) {
    if (size + 1 <= b->room)
        return 1;
    size_t room = b->room ? b->room : 4096;
    while (size + 1 > room)
        room *= 2;
    char *grown = realloc(b->bytes, room);
    if (!grown)
        return 0;
    b->bytes = grown;
    b->room = room;
    return 1;
}

/* b holds size bytes: without a final line break, ended by a '\0'. */
static void end_text(text_buffer *b, size_t size) {
    b->size = size;
    if (b->size > 0 && b->bytes[b->size - 1] == '\n')
        b->size--;
    b->bytes[b->size] = '\0';
}

/* What was printed since scratch_begin, into b (without a final line
 * break); 0 when it could not be read. */
static int scratch_end(text_buffer *b) {
    long size = fflush(scratch) == 0 ? ftell(scratch) : -1;
    if (size < 0 || !make_room(b, (size_t)size))
        return 0;
    if (pread(fileno(scratch), b->bytes, (size_t)size, 0) != size)
        return 0;
    end_text(b, (size_t)size);
    return 1;
}

/* The picture the session printed after the command, into text_now. */
static int take_picture(const char *picture, size_t length) {
    if (!make_room(&text_now, length))
        return 0;
    memcpy(text_now.bytes, picture, length);
    end_text(&text_now, length);
    return 1;
}

/* The picture of m as the page shows it (without colours), into text_now. */
static int draw_picture(const kit_driver *driver, const kit_model *m) {
    FILE *out = scratch_begin();
    int color = kit_color;
    kit_color = 0;
    kit_draw(out, m);
    if (driver->more)
        driver->more(out, m);
    kit_color = color;
    return scratch_end(&text_now);
}

/*
 * The step of the structure as it is now, after what the command printed.
 * After a structure command, the session has just described the structure
 * and printed its picture: without colours, that is the page's picture,
 * and its model is the session's. Otherwise (a built-in command, a refusal,
 * colours on a terminal) the structure is described and drawn here. From
 * step 1 on, the model and the picture are compared with those of the step
 * before, and only what changed is written; a step that cannot be made
 * (memory, the work file) is left out.
 */
static void write_step(const kit_driver *driver) {
    size_t shown_length = 0;
    const char *shown = picture_follows && !kit_color ? kit_capture_picture(&shown_length) : NULL;
    const kit_model *m = shown ? kit_described() : kit_describe(driver);
    int full = step_count == 0 || !before_kept;
    if (full) {
        kit_json(scratch_begin(), m, kit_addresses);
        if (!scratch_end(&model_json))
            return;
    }
    if (!(shown ? take_picture(shown, shown_length) : draw_picture(driver, m)) ||
        !kit_pieces_lines(&lines_now, text_now.bytes, text_now.size))
        return;
    kit_texts texts = {&lines_before, &lines_now};
    if (!full && (!kit_model_compare(&model_before, m, kit_addresses) ||
                  !kit_find_hunks(&text_hunks, lines_before.count, lines_now.count, kit_lines_alike,
                                  &texts)))
        return;
    size_t output_length;
    const char *output = kit_capture_output(&output_length);
    fprintf(steps, "%s{\"command\":", step_count ? "," : "");
    kit_json_text(steps, command, strlen(command));
    fprintf(steps, ",\"typed\":[%s],\"output\":", typed[0] ? typed + 1 : "");
    kit_json_text(steps, output, output_length);
    fprintf(steps, ",\"refused\":%s,\"calls\":[%s],\"where\":null,\"views\":[{\"label\":",
            refused ? "true" : "false", calls[0] ? calls + 1 : "");
    kit_json_text(steps, m->label, strlen(m->label));
    if (full) {
        fprintf(steps, ",\"model\":%s,\"text\":", model_json.bytes);
        kit_json_text(steps, text_now.bytes, text_now.size);
    } else {
        fputc(',', steps);
        kit_write_model_delta(steps);
        fputs(",\"text_delta\":", steps);
        kit_write_hunks(steps, &text_hunks, kit_write_line, &texts);
    }
    fputs("}]}", steps);
    step_count++;
    before_kept = kit_model_copy(&model_before, m);
    text_buffer t = text_now;
    text_now = text_before;
    text_before = t;
    kit_pieces p = lines_now;
    lines_now = lines_before;
    lines_before = p;
}

/* Empties the record of the running command. */
static void forget_command(void) {
    command[0] = typed[0] = calls[0] = '\0';
    refused = picture_follows = 0;
    kit_capture_clear();
}

int kit_record_start(const kit_driver *driver, const char *path) {
    steps = tmpfile();
    scratch = tmpfile();
    strings = fmemopen(string_bytes, sizeof string_bytes, "w");
    if (strings)
        setvbuf(strings, NULL, _IONBF, 0); /* no buffer taken at its first write */
    if (!steps || !scratch || !strings || !kit_capture_start()) {
        FILE *made[] = {steps, scratch, strings};
        for (int i = 0; i < 3; i++)
            if (made[i])
                fclose(made[i]);
        steps = scratch = strings = NULL;
        fprintf(stderr, "%s: cannot record the session for '%s': no work file\n", driver->name,
                path);
        return 0;
    }
    active = 1;
    page_path = path;
    driver_name = driver->name;
    forget_command();
    write_step(driver); /* step 0: the structure before the first command */
    return 1;
}

/* The command's line: name (when given) and the words, one blank apart. */
static void set_command(const char *name, char **words, int count) {
    size_t used = (size_t)snprintf(command, sizeof command, "%s", name ? name : "");
    for (int i = 0; i < count && used < sizeof command; i++)
        used += (size_t)snprintf(command + used, sizeof command - used, "%s%s", used ? " " : "",
                                 words[i]);
}

void kit_record_begin(char **words, int count) {
    if (!active)
        return;
    kit_capture_keep(KIT_KEEP_NONE);
    kit_record_pass(); /* the echoed command line is not the command's output */
    forget_command();
    set_command(NULL, words, count);
    kit_capture_keep(KIT_KEEP_OUTPUT);
}

void kit_record_command(const char *name, char **args, int count) {
    if (active)
        set_command(name, args, count);
}

/* Appends ",TEXT" as a JSON string to list (of size bytes), when it fits. */
static void append_string(char *list, size_t size, const char *text, size_t length) {
    rewind(strings);
    clearerr(strings);
    fputc(',', strings);
    kit_json_text(strings, text, length);
    long written = fflush(strings) == 0 ? ftell(strings) : -1;
    size_t used = strlen(list);
    if (written < 0 || (size_t)written >= sizeof string_bytes - 1 || (size_t)written >= size - used)
        return;
    memcpy(list + used, string_bytes, (size_t)written);
    list[used + (size_t)written] = '\0';
}

void kit_record_typed(const char *line, size_t length) {
    if (active)
        append_string(typed, sizeof typed, line, length);
}

void kit_record_call(const char *name) {
    if (active)
        append_string(calls, sizeof calls, name, strlen(name));
}

void kit_record_refusal(const char *line, int changes_nothing) {
    if (!active)
        return;
    kit_record_pass();
    kit_capture_add(line, strlen(line));
    refused = changes_nothing;
}

void kit_record_picture_follows(void) {
    if (!active)
        return;
    kit_record_pass();
    kit_capture_keep(KIT_KEEP_PICTURE);
    picture_follows = 1;
}

void kit_record_end(const kit_driver *driver) {
    if (!active)
        return;
    kit_record_pass();
    kit_capture_keep(KIT_KEEP_NONE);
    write_step(driver);
    forget_command();
}

/* The page: the template up to its placeholder, the run's data, the rest. */
int kit_record_finish(void) {
    if (!active)
        return 1;
    kit_capture_stop();
    active = 0;
    forget_command();
    kit_capture_free();
    int ok = kit_write_page(page_path, driver_name, steps);
    fclose(steps);
    steps = NULL;
    fclose(scratch);
    fclose(strings);
    scratch = strings = NULL;
    text_buffer *buffers[] = {&model_json, &text_now, &text_before};
    for (int i = 0; i < 3; i++) {
        free(buffers[i]->bytes);
        memset(buffers[i], 0, sizeof *buffers[i]);
    }
    kit_model_free(&model_before);
    before_kept = 0;
    kit_pieces_free(&lines_now);
    kit_pieces_free(&lines_before);
    kit_hunks_free(&text_hunks);
    kit_model_delta_free();
    step_count = 0;
    if (!ok)
        fprintf(stderr, "%s: could not write the page '%s'\n", driver_name, page_path);
    return ok;
}
