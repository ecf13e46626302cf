#include <signal.h>
#include <string.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include "kit.h"
#include "session/session_private.h"

static int ends_with(const char *text, const char *end) {
    size_t n = strlen(text), m = strlen(end);
    return n > m && strcmp(text + n - m, end) == 0;
}

/* Runs Graphviz's dot with the DOT text on its standard input: the program
 * is started directly (no shell), the file name is one argument. */
static int render(const kit_model *m, const char *format, const char *path) {
    int pipe_ends[2];
    if (pipe(pipe_ends) != 0)
        return 0;
    fflush(NULL);
    pid_t child = fork();
    if (child < 0) {
        close(pipe_ends[0]);
        close(pipe_ends[1]);
        return 0;
    }
    if (child == 0) {
        dup2(pipe_ends[0], 0);
        close(pipe_ends[0]);
        close(pipe_ends[1]);
        execlp("dot", "dot", format, "-o", path, (char *)NULL);
        _exit(127);
    }
    close(pipe_ends[0]);
    /* a dot that is missing or fails closes the pipe early: no SIGPIPE death */
    void (*old_handler)(int) = signal(SIGPIPE, SIG_IGN);
    FILE *to_dot = fdopen(pipe_ends[1], "w");
    if (to_dot) {
        kit_dot(to_dot, m);
        fclose(to_dot);
    } else {
        close(pipe_ends[1]);
    }
    signal(SIGPIPE, old_handler);
    int status = 0;
    waitpid(child, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

int kit_write_view(const kit_driver *driver, const char *path, int json) {
    const kit_model *m = kit_describe(driver);
    if (!json && ends_with(path, ".svg"))
        return render(m, "-Tsvg", path);
    if (!json && ends_with(path, ".png"))
        return render(m, "-Tpng", path);
    FILE *out = fopen(path, "w");
    if (!out)
        return 0;
    if (json)
        kit_json(out, m, kit_addresses);
    else
        kit_dot(out, m);
    int failed = ferror(out);
    return fclose(out) == 0 && !failed;
}
