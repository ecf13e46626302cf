// A small program for the harness's own tests: echoes its arguments and its
// input, writes a word on standard error and exits with the status it is
// given as first argument.
#include <stdio.h>
#include <stdlib.h>

int main(int argc, char **argv) {
    int c;
    for (int i = 2; i < argc; ++i)
        printf("[%s]", argv[i]);
    while ((c = getchar()) != EOF)
        putchar(c);
    fputs("err", stderr);
    return argc > 1 ? atoi(argv[1]) : 0;
}
