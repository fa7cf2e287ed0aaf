// Failures the program goes on from without a word to the learner: a handler that threw, a call
// the program must never make, a machine that could not do what was asked. Each is reported to
// one handler, so that a test can tell a step that failed from one that worked; the program
// itself installs none, and stays silent as before.
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace qby {

enum class FailureKind {
    // A call the program must never make, which the runtime detects and refuses.
    ProgrammingError,
    // Code that threw where nothing should: the step ends there and the program goes on.
    Fault,
    // A failure of the machine that the program skips as it skips a damaged picture: out of
    // memory, no thread to be had. Not a fault of the code.
    Expected,
};

// Called on the thread that met the failure; it must not throw or report failures itself.
using FailureHandler = std::function<void(FailureKind kind, const std::string& description)>;

// Installs `handler` and returns the one it replaces. Without a handler, a programming error is
// a warning on standard error that debug builds follow with a failed assertion, and the other
// kinds pass in silence.
FailureHandler SetFailureHandler(FailureHandler handler);

void ReportFailure(FailureKind kind, const std::string& description);

// Inside a catch block only: reports the exception being handled as "`where` threw: what".
// Running out of memory is Expected; any other exception is `otherwise`.
void ReportCaughtException(std::string_view where, FailureKind otherwise = FailureKind::Fault) noexcept;

}  // namespace qby
