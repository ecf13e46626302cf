// A small unit the viewer's tests compile into an object, a shared library
// and a program of each ELF class.
extern "C" {
int fixture_counter = 1;
int fixture_step(int by) {
    return fixture_counter += by;
}
}

#ifdef FIXTURE_PROGRAM
int main() {
    return fixture_step(-1);
}
#endif
