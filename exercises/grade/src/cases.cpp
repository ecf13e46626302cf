// The list of cases and the helpers a case uses to call the learner's
// operation (grade/case.h).
#include "grade/case.h"
#include "shared_io/read_rest.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <unistd.h>

namespace grade {

Case &Cases::add(const std::string &name, CaseBody body) {
    cases_.push_back(Case{name, std::move(body)});
    return cases_.back();
}

Case &Cases::add_random(const std::string &name, CaseBody body) {
    Case &c = add(name, std::move(body));
    c.random = true;
    return c;
}

std::string call_with_io(const std::string &input, const std::function<void()> &call) {
    // Standard input: a file holding exactly input. The case runs in a
    // process of its own, so nothing was read from the old one.
    std::FILE *in = std::tmpfile();
    std::FILE *out = std::tmpfile();
    if (!in || !out) {
        std::perror("grade: tmpfile");
        std::exit(3);
    }
    std::fwrite(input.data(), 1, input.size(), in);
    std::fflush(in);
    std::fflush(stdout);
    int saved_in = dup(0), saved_out = dup(1);
    dup2(fileno(in), 0);
    lseek(0, 0, SEEK_SET);
    std::clearerr(stdin);
    dup2(fileno(out), 1);

    call();

    std::fflush(stdout);
    dup2(saved_out, 1);
    dup2(saved_in, 0);
    close(saved_out);
    close(saved_in);
    std::clearerr(stdin);

    std::rewind(out);
    std::string text = shared_io::read_rest(out);
    std::fclose(out);
    std::fclose(in);
    return text;
}

int *heap_array(const std::vector<int> &values) {
    // malloc(0) may return null; one cell keeps the pointer valid while an
    // empty range is never read.
    size_t n = values.empty() ? 1 : values.size();
    int *a = static_cast<int *>(std::malloc(n * sizeof(int)));
    if (!values.empty())
        std::memcpy(a, values.data(), values.size() * sizeof(int));
    return a;
}

std::string bracketed(const std::vector<int> &values) {
    std::string s = "[";
    for (size_t i = 0; i < values.size(); i++)
        s += (i ? " " : "") + std::to_string(values[i]);
    return s + "]";
}

std::string count_of(int n, const char *one, const char *many) {
    return std::to_string(n) + " " + (n == 1 ? one : many);
}

kit_model array_model(const char *label, const std::vector<int> &values) {
    kit_model m{};
    kit_model_array(&m, label, values.data(), static_cast<int>(values.size()));
    return m;
}

} // namespace grade
