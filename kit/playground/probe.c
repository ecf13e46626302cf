/* Exits at once with status 0: the launcher hands it to i386_runner.sh to
 * learn how 32-bit programs run on this machine. */
int main(void) { return 0; }
