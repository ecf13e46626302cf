// constdemo: the preprocessor pastes two tokens into one number, so the
// program only prints a constant that was fixed when it was built.
#include <cstdio>

#define PASTE(a, b) a##b

int main() {
    std::printf("%d\n", PASTE(31, 30));
    return 0;
}
