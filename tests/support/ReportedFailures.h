// For a test that makes a step fail on purpose: while a ReportedFailures lives, the failures the
// program reports are collected here instead of failing the running test (as the test main's
// handler does), for the test to check that the failure it caused was the one reported.
#pragma once

#include "platform/failures/Failures.h"

#include <mutex>
#include <string>
#include <vector>

namespace testsupport {

struct ReportedFailure {
    qby::FailureKind kind;
    std::string description;
};

class ReportedFailures {
public:
    ReportedFailures()
        : previous_(qby::SetFailureHandler([this](qby::FailureKind kind, const std::string& text) {
              std::lock_guard lock(mutex_);
              seen_.push_back({kind, text});
          }))
    {}
    ~ReportedFailures() { qby::SetFailureHandler(std::move(previous_)); }
    ReportedFailures(const ReportedFailures&) = delete;
    ReportedFailures& operator=(const ReportedFailures&) = delete;

    std::vector<ReportedFailure> Seen() const
    {
        std::lock_guard lock(mutex_);
        return seen_;
    }
    // The descriptions of the failures of one kind, in the order reported.
    std::vector<std::string> Of(qby::FailureKind kind) const
    {
        std::vector<std::string> found;
        for (const ReportedFailure& failure : Seen()) {
            if (failure.kind == kind)
                found.push_back(failure.description);
        }
        return found;
    }

private:
    mutable std::mutex mutex_;
    std::vector<ReportedFailure> seen_;
    qby::FailureHandler previous_;
};

}  // namespace testsupport
