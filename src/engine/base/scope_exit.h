#pragma once

#include <utility>

namespace tillside {

// Runs a function on every way out of a scope, including the cancellation of a coroutine.
template <class Function>
class ScopeExit {
public:
    explicit ScopeExit(Function function) : _function(std::move(function)) {}
    ~ScopeExit() { _function(); }
    ScopeExit(const ScopeExit&) = delete;
    ScopeExit& operator=(const ScopeExit&) = delete;

private:
    Function _function;
};

} // namespace tillside
