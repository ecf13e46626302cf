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
static const char *model_arrays[] = {"nodes", "links", "roots", "cells", "marked", "problems"};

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

int kit_recording(void) {
    return active;
}

/*
 * Text the kit's writers print (kit_json, kit_draw) is printed into one
 * work file, made once, and read back into buffers that live as long as
 * the recording and only grow. The recorder thus never takes or gives
 * back small blocks of memory between commands: the allocator hands a
 * freed node's address to the structure's next node as it would without
 * --html, and node ids (which follow addresses) stay the same.
 */
static FILE *scratch;

typedef struct text_buffer {
    char *bytes;
    size_t size, room;
} text_buffer;

static text_buffer model_now, model_before, text_now, text_before, item;

/* The work file, emptied, ready for printing. */
static FILE *scratch_begin(void) {
    rewind(scratch);
    if (ftruncate(fileno(scratch), 0) != 0)
        clearerr(scratch);
    return scratch;
}

/* What was printed since scratch_begin, into b (without a final line
 * break); 0 when it could not be read. */
static int scratch_end(text_buffer *b) {
    long size = fflush(scratch) == 0 ? ftell(scratch) : -1;
    if (size < 0)
        return 0;
    if ((size_t)size + 1 > b->room) {
        size_t room = b->room ? b->room : 4096;
        while ((size_t)size + 1 > room)
            room *= 2;
        char *grown = realloc(b->bytes, room);
        if (!grown)
            return 0;
        b->bytes = grown;
        b->room = room;
    }
    if (pread(fileno(scratch), b->bytes, (size_t)size, 0) != size)
        return 0;
    b->size = (size_t)size;
    if (b->size > 0 && b->bytes[b->size - 1] == '\n')
        b->size--;
    b->bytes[b->size] = '\0';
    return 1;
}

static void swap(text_buffer *a, text_buffer *b) {
    text_buffer t = *a;
    *a = *b;
    *b = t;
}

static void json_raw(FILE *out, const char *text, size_t length) {
    fwrite(text, 1, length, out);
}

/* The value of the member name among members (kit_json_members), or null. */
static const char *member(const kit_pieces *members, const char *name, size_t *length) {
    size_t name_length = strlen(name);
    for (int i = 0; i + 1 < members->count; i += 2) {
        if (members->length[i] == name_length &&
            memcmp(members->text + members->start[i], name, name_length) == 0) {
            *length = members->length[i + 1];
            return members->text + members->start[i + 1];
        }
    }
    return NULL;
}

/* The model as a delta against the model of the step before: the changed
 * scalar members with their value, the changed arrays as hunks. */
static void write_model_delta(FILE *out, const char *before, const char *now, size_t now_size) {
    kit_pieces old_members = {0}, new_members = {0};
    kit_json_members(&old_members, before, strlen(before));
    kit_json_members(&new_members, now, now_size);
    int first = 1;
    fputs("\"model_delta\":{", out);
    for (int i = 0; i + 1 < new_members.count; i += 2) {
        char name[32];
        snprintf(name, sizeof name, "%.*s", (int)new_members.length[i], now + new_members.start[i]);
        size_t la = 0, lb = new_members.length[i + 1];
        const char *a = member(&old_members, name, &la), *b = now + new_members.start[i + 1];
        int is_array = 0;
        for (int k = 0; k < (int)(sizeof model_arrays / sizeof model_arrays[0]); k++)
            is_array |= strcmp(name, model_arrays[k]) == 0;
        if (!is_array) {
            if (!a || la != lb || memcmp(a, b, la) != 0) {
                fprintf(out, "%s\"%s\":%.*s", first ? "" : ",", name, (int)lb, b);
                first = 0;
            }
            continue;
        }
        if (!a)
            a = "[]", la = 2;
        kit_pieces old = {0}, new_pieces = {0};
        kit_pieces_array(&old, a, la);
        kit_pieces_array(&new_pieces, b, lb);
        int count = kit_write_hunks(scratch_begin(), &old, &new_pieces, json_raw);
        if (count > 0 && scratch_end(&item)) {
            fprintf(out, "%s\"%s\":%s", first ? "" : ",", name, item.bytes);
            first = 0;
        }
        kit_pieces_free(&old);
        kit_pieces_free(&new_pieces);
    }
    fputc('}', out);
    kit_pieces_free(&old_members);
    kit_pieces_free(&new_members);
}

/* The step of the structure as it is now, after what the command printed. */
static void write_step(const kit_driver *driver) {
    const kit_model *m = kit_describe(driver);
    kit_json(scratch_begin(), m, kit_addresses);
    int ok = scratch_end(&model_now);
    FILE *out = scratch_begin();
    int color = kit_color; /* the page's picture is plain text */
    kit_color = 0;
    kit_draw(out, m);
    if (driver->more)
        driver->more(out, m);
    kit_color = color;
    if (!ok || !scratch_end(&text_now))
        return; /* this step is left out */
    const char *model = model_now.bytes, *text = text_now.bytes;
    size_t model_size = model_now.size, text_size = text_now.size;
    size_t output_length;
    const char *output = kit_capture_output(&output_length);
    fprintf(steps, "%s{\"command\":", step_count ? "," : "");
    kit_json_text(steps, command, strlen(command));
    fprintf(steps, ",\"typed\":[%s],\"output\":", typed[0] ? typed + 1 : "");
    kit_json_text(steps, output, output_length);
    fprintf(steps, ",\"refused\":%s,\"calls\":[%s],\"where\":null,\"views\":[{\"label\":",
            refused ? "true" : "false", calls[0] ? calls + 1 : "");
    kit_json_text(steps, m->label, strlen(m->label));
    if (step_count > 0) {
        fputc(',', steps);
        write_model_delta(steps, model_before.bytes, model, model_size);
        kit_pieces old = {0}, new_pieces = {0};
        kit_pieces_lines(&old, text_before.bytes, text_before.size);
        kit_pieces_lines(&new_pieces, text, text_size);
        fputs(",\"text_delta\":", steps);
        kit_write_hunks(steps, &old, &new_pieces, kit_json_text);
        kit_pieces_free(&old);
        kit_pieces_free(&new_pieces);
    } else {
        fprintf(steps, ",\"model\":%s,\"text\":", model);
        kit_json_text(steps, text, text_size);
    }
    fputs("}]}", steps);
    step_count++;
    swap(&model_now, &model_before);
    swap(&text_now, &text_before);
}

/* Empties the record of the running command. */
static void forget_command(void) {
    command[0] = typed[0] = calls[0] = '\0';
    refused = 0;
    kit_capture_clear();
}

int kit_record_start(const kit_driver *driver, const char *path) {
    steps = tmpfile();
    scratch = tmpfile();
    if (!steps || !scratch || !kit_capture_start()) {
        if (steps)
            fclose(steps);
        if (scratch)
            fclose(scratch);
        steps = scratch = NULL;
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
    kit_capture_keep(0);
    kit_record_pass(); /* the echoed command line is not the command's output */
    forget_command();
    set_command(NULL, words, count);
    kit_capture_keep(1);
}

void kit_record_command(const char *name, char **args, int count) {
    if (active)
        set_command(name, args, count);
}

/* Appends ",TEXT" as a JSON string to list (of size bytes), when it fits. */
static void append_string(char *list, size_t size, const char *text, size_t length) {
    FILE *out = scratch_begin();
    fputc(',', out);
    kit_json_text(out, text, length);
    size_t used = strlen(list);
    if (scratch_end(&item) && item.size < size - used)
        memcpy(list + used, item.bytes, item.size + 1);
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
    kit_capture_keep(0);
}

void kit_record_end(const kit_driver *driver) {
    if (!active)
        return;
    kit_record_pass();
    kit_capture_keep(0);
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
    scratch = NULL;
    text_buffer *buffers[] = {&model_now, &model_before, &text_now, &text_before, &item};
    for (int i = 0; i < 5; i++) {
        free(buffers[i]->bytes);
        memset(buffers[i], 0, sizeof *buffers[i]);
    }
    step_count = 0;
    if (!ok)
        fprintf(stderr, "%s: could not write the page '%s'\n", driver_name, page_path);
    return ok;
}
