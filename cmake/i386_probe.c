/* The runner probe: a 32-bit program that exits at once with status 0.
 * i386_runner.sh starts it to learn how 32-bit programs run on this machine. */
int main(void) { return 0; }
