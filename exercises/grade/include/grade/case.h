// The cases of a graded exercise, as its cases.cpp declares them, and the
// checks a case makes on what the learner's operation did.
//
// An exercise defines one function,
//
//     void grade::exercise_cases(grade::Cases &cases, unsigned seed);
//
// which adds every case: the fixed ones (rows of the table the
// collection's own tests use for the operation) and the random ones drawn
// from the seed. The runner (runner.cpp) lists them, then runs each in a
// child process of its own; a case calls the learner's operation and
// reports what it saw through a grade::Report.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "model/model.h"

namespace grade {

// What one case found. A case that makes no failing check has passed.
class Report {
  public:
    // The structure after the call against the expected one, drawn with the
    // kit's pictures (kit/pictures/README.md), the first differing node or
    // cell marked. Compares the values in walk order, the roots and the
    // problems the model found (a loop, a ring that does not close).
    void structure(const kit_model &expected, const kit_model &got, const std::string &hint = "");
    // The same for an array of ints, drawn as the kit's array named label.
    void array(const char *label, const std::vector<int> &expected, const std::vector<int> &got,
               const std::string &hint = "");
    // A value the operation returned (or any other integer the case reads).
    void value(const std::string &what, long long expected, long long got,
               const std::string &hint = "");
    // Printed text, compared byte for byte; shown with blanks and line ends
    // made visible, never cut.
    void output(const std::string &what, const std::string &expected, const std::string &got,
                const std::string &hint = "");
    // A sequence of calls or events, one a line (the exchanges made through
    // swap, ...).
    void events(const std::string &what, const std::vector<std::string> &expected,
                const std::vector<std::string> &got, const std::string &hint = "");
    // Any other failed check, said in one sentence.
    void fail(const std::string &message, const std::string &hint = "");

    bool failed() const { return !message_.empty(); }
    const std::string &message() const { return message_; }
    const std::string &details() const { return details_; }
    const std::string &hint() const { return hint_; }

  private:
    // Only the first failure of a case is reported: later checks often
    // follow from it.
    bool first(const std::string &message, const std::string &hint);
    std::string message_, details_, hint_;
};

using CaseBody = std::function<void(Report &)>;

struct Case {
    std::string name; // in the learner's words: "partition of [3 1 2] from 0 to 2"
    CaseBody body;
    bool random = false;
    // A stub that does nothing may pass this case (a refusal that leaves
    // everything as it was): --validate does not hold it against the stub.
    bool stub_may_pass = false;
};

class Cases {
  public:
    // Adds a case; returns it so that a flag can be set on it.
    Case &add(const std::string &name, CaseBody body);
    Case &add_random(const std::string &name, CaseBody body);
    const std::vector<Case> &all() const { return cases_; }

  private:
    std::vector<Case> cases_;
};

// Defined by each exercise's cases.cpp.
void exercise_cases(Cases &cases, unsigned seed);

// --- helpers for cases -----------------------------------------------------

// The standard output of one call, with input fed to standard input (the
// file the call reads from holds exactly input, then end of input).
std::string call_with_io(const std::string &input, const std::function<void()> &call);

// An exactly-sized heap copy of values: a read or write one past either end
// is caught by AddressSanitizer in the learner's code. Released by the
// caller with std::free.
int *heap_array(const std::vector<int> &values);

// "[3 1 2]": values as a learner writes them in a case name.
std::string bracketed(const std::vector<int> &values);
// "1 node", "5 nodes".
std::string count_of(int n, const char *one, const char *many);

// Models of the kit, filled from plain values (for the expected side) and
// released by kit_model_free.
kit_model array_model(const char *label, const std::vector<int> &values);

} // namespace grade
