/*
 * Runs a loading step so that an exception from Start or from awaited work becomes a report in
 * place of OnEnd.
 */
#include "core/loading/base_component.h"

#include "core/lifecycle/exception_reports.h"
#include "engine/base/error.h"

namespace tillside {

std::string BaseComponent::GetName() const {
    return TypeName(typeid(*this));
}

void BaseComponent::Run() {
    try {
        Start();
    } catch (const std::exception& failure) {
        Report(failure);
    }
}

Task<> BaseComponent::EndAfter(Task<> work) {
    // Abandon raises _run: work begun at 0 finds 1 when it resumes, and neither ends nor reports
    // the step.
    const int run = _run;
    try {
        co_await work;
        if (run == _run)
            End();
    } catch (const std::exception& failure) {
        if (run == _run)
            Report(failure);
    }
}

void BaseComponent::Report(const std::exception& failure) const {
    ExceptionReports::SendExceptionToServer(
        ExceptionType::GameComponentException,
        fmt::format("{} exception: [{}] [{}]", GetName(), TypeName(typeid(failure)), failure.what()));
}

} // namespace tillside
