#include <string.h>

#include "record/record.h"
#include "render/render.h"
#include "record/record_private.h"

/* Copies bytes with every '<' written \u003c: the run's data sits inside a
 * script element, where "</script>" must never appear ('<' only occurs
 * inside JSON strings, where the escape means the same character). */
static void put_escaped(FILE *out, const char *bytes, size_t length) {
    size_t from = 0;
    for (size_t i = 0; i < length; i++) {
        if (bytes[i] == '<') {
            fwrite(bytes + from, 1, i - from, out);
            fputs("\\u003c", out);
            from = i + 1;
        }
    }
    fwrite(bytes + from, 1, length - from, out);
}

int kit_write_page(const char *path, const char *name, FILE *steps) {
    const char *placeholder = strstr(kit_steps_page, "@RUN@");
    if (!placeholder || fflush(steps) != 0 || fseek(steps, 0, SEEK_SET) != 0)
        return 0;
    FILE *out = fopen(path, "w");
    if (!out)
        return 0;
    fwrite(kit_steps_page, 1, (size_t)(placeholder - kit_steps_page), out);
    fputs("{\"format\":1,\"title\":", out);
    char title[128];
    snprintf(title, sizeof title, "playground %s", name);
    kit_json_text(out, title, strlen(title));
    fputs(",\"source\":\"playground\",\"steps\":[", out);
    char buffer[65536];
    size_t n;
    while ((n = fread(buffer, 1, sizeof buffer, steps)) > 0)
        put_escaped(out, buffer, n);
    int failed = ferror(steps);
    fputs("],\"end\":null}", out);
    fputs(placeholder + strlen("@RUN@"), out);
    failed |= ferror(out);
    return fclose(out) == 0 && !failed;
}
