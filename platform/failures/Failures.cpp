#include "platform/failures/Failures.h"

#include <cassert>
#include <cstdio>
#include <exception>
#include <mutex>
#include <new>

namespace qby {

namespace {

// Held while the handler runs, so that a handler being replaced is never still running.
std::mutex& handlerMutex()
{
    static std::mutex& mutex = *new std::mutex;  // never destroyed: threads may report at exit
    return mutex;
}

FailureHandler& handler()
{
    static FailureHandler& installed = *new FailureHandler;
    return installed;
}

}  // namespace

FailureHandler SetFailureHandler(FailureHandler replacement)
{
    std::lock_guard lock(handlerMutex());
    std::swap(handler(), replacement);
    return replacement;
}

void ReportFailure(FailureKind kind, const std::string& description)
{
    {
        std::lock_guard lock(handlerMutex());
        if (handler()) {
            handler()(kind, description);
            return;
        }
    }
    if (kind == FailureKind::ProgrammingError) {
        std::fprintf(stderr, "Programming error: %s\n", description.c_str());
        assert(false && "a call the program must never make (see the warning above)");
    }
}

void ReportCaughtException(std::string_view where, FailureKind otherwise) noexcept
{
    try {
        std::string description(where);
        FailureKind kind = otherwise;
        try {
            throw;
        } catch (const std::bad_alloc&) {
            description += " ran out of memory";
            kind = FailureKind::Expected;
        } catch (const std::exception& thrown) {
            description += " threw: ";
            description += thrown.what();
        } catch (...) {
            description += " threw something other than an exception";
        }
        ReportFailure(kind, description);
    } catch (const std::bad_alloc&) {
        // Not even the description could be made: the failure passes unreported.
    }
}

}  // namespace qby
