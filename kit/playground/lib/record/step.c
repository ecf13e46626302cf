#define _GNU_SOURCE /* open_memstream */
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

static char *command; /* the running command's line */
static FILE *typed;   /* its typed values, as JSON strings after commas */
static char *typed_text;
static size_t typed_size;
static FILE *calls; /* its watched calls, likewise */
static char *calls_text;
static size_t calls_size;
static int refused;

static char *last_model; /* the step before: its model's JSON and its picture */
static char *last_text;

int kit_recording(void) {
    return active;
}

/* Text printed into a string: open_memstream's buffer, without the final
 * line break; 0 when memory ran out. */
static char *printed(FILE *stream, char **buffer, size_t *size) {
    if (fclose(stream) != 0) {
        free(*buffer);
        return NULL;
    }
    if (*size > 0 && (*buffer)[*size - 1] == '\n')
        (*buffer)[--*size] = '\0';
    return *buffer;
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
        char *hunks = NULL;
        size_t size = 0;
        FILE *stream = open_memstream(&hunks, &size);
        if (stream) {
            int count = kit_write_hunks(stream, &old, &new_pieces, json_raw);
            if (fclose(stream) == 0 && count > 0) {
                fprintf(out, "%s\"%s\":%s", first ? "" : ",", name, hunks);
                first = 0;
            }
            free(hunks);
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
    char *model = NULL, *text = NULL;
    size_t model_size = 0, text_size = 0;
    FILE *stream = open_memstream(&model, &model_size);
    if (stream) {
        kit_json(stream, m, kit_addresses);
        model = printed(stream, &model, &model_size);
    }
    stream = open_memstream(&text, &text_size);
    if (stream) {
        int color = kit_color; /* the page's picture is plain text */
        kit_color = 0;
        kit_draw(stream, m);
        if (driver->more)
            driver->more(stream, m);
        kit_color = color;
        text = printed(stream, &text, &text_size);
    }
    if (!model || !text) {
        free(model);
        free(text);
        return; /* out of memory: this step is left out */
    }
    size_t output_length;
    const char *output = kit_capture_output(&output_length);
    fprintf(steps, "%s{\"command\":", step_count ? "," : "");
    kit_json_text(steps, command ? command : "", command ? strlen(command) : 0);
    fprintf(steps, ",\"typed\":[%s],\"output\":", typed_text && typed_size ? typed_text + 1 : "");
    kit_json_text(steps, output, output_length);
    fprintf(steps, ",\"refused\":%s,\"calls\":[%s],\"where\":null,\"views\":[{\"label\":",
            refused ? "true" : "false", calls_text && calls_size ? calls_text + 1 : "");
    kit_json_text(steps, m->label, strlen(m->label));
    if (last_model) {
        fputc(',', steps);
        write_model_delta(steps, last_model, model, model_size);
        kit_pieces old = {0}, new_pieces = {0};
        kit_pieces_lines(&old, last_text, strlen(last_text));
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
    free(last_model);
    free(last_text);
    last_model = model;
    last_text = text;
}

/* Empties the record of the running command. */
static void forget_command(void) {
    free(command);
    command = NULL;
    if (typed)
        fclose(typed);
    if (calls)
        fclose(calls);
    free(typed_text);
    free(calls_text);
    typed = calls = NULL;
    typed_text = calls_text = NULL;
    typed_size = calls_size = 0;
    refused = 0;
    kit_capture_clear();
}

int kit_record_start(const kit_driver *driver, const char *path) {
    steps = tmpfile();
    if (!steps || !kit_capture_start()) {
        if (steps)
            fclose(steps);
        steps = NULL;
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

static char *joined(char **words, int count) {
    size_t size = 1;
    for (int i = 0; i < count; i++)
        size += strlen(words[i]) + 1;
    char *text = malloc(size);
    if (!text)
        return NULL;
    text[0] = '\0';
    for (int i = 0; i < count; i++) {
        if (i)
            strcat(text, " ");
        strcat(text, words[i]);
    }
    return text;
}

void kit_record_begin(char **words, int count) {
    if (!active)
        return;
    kit_capture_keep(0);
    kit_record_pass(); /* the echoed command line is not the command's output */
    forget_command();
    command = joined(words, count);
    typed = open_memstream(&typed_text, &typed_size);
    calls = open_memstream(&calls_text, &calls_size);
    kit_capture_keep(1);
}

void kit_record_command(const char *name, char **args, int count) {
    if (!active)
        return;
    char *rest = joined(args, count);
    free(command);
    command = malloc(strlen(name) + (rest ? strlen(rest) : 0) + 2);
    if (command)
        sprintf(command, "%s%s%s", name, rest && *rest ? " " : "", rest ? rest : "");
    free(rest);
}

void kit_record_typed(const char *line, size_t length) {
    if (!active || !typed)
        return;
    fputc(',', typed);
    kit_json_text(typed, line, length);
    fflush(typed);
}

void kit_record_call(const char *name) {
    if (!active || !calls)
        return;
    fputc(',', calls);
    kit_json_text(calls, name, strlen(name));
    fflush(calls);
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
    if (typed)
        fflush(typed);
    if (calls)
        fflush(calls);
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
    free(last_model);
    free(last_text);
    last_model = last_text = NULL;
    step_count = 0;
    if (!ok)
        fprintf(stderr, "%s: could not write the page '%s'\n", driver_name, page_path);
    return ok;
}
