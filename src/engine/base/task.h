#pragma once

#include "engine/base/object.h"

#include <coroutine>
#include <exception>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>
#include <vector>

namespace tillside {

class TaskState;

// A running coroutine. A method of an Object belongs to that object; any other belongs to the application. When its
// owner dies it is cancelled: its locals are destroyed and it never resumes.
class Coroutine : public Object {
public:
    // For awaitables. Suspend is false when the coroutine was cancelled while it ran, and is now destroyed.
    bool Suspend();
    void Resume();

    void Cancel();

protected:
    explicit Coroutine(std::shared_ptr<TaskState> state) : _state(std::move(state)) {}
    ~Coroutine() override;

    void Start(std::coroutine_handle<> frame, const Object* owner);

    std::shared_ptr<TaskState> _state;

private:
    void LeaveOwner();

    std::coroutine_handle<> _frame;
    Coroutine* _next = nullptr;
    Coroutine** _link = nullptr;
    bool _suspended = false;
    bool _cancelled = false;
};

// What a task and whoever fulfils it share.
class TaskState {
public:
    ~TaskState();

    bool IsDone() const { return _done; }
    void AddWaiter(Coroutine& waiter);

    void SetFailure(std::exception_ptr failure) { _failure = std::move(failure); }
    void RethrowFailure();

    // Resumes the waiters.
    void Finish();
    // No result will ever come, so the waiters are cancelled too.
    void Abandon();

private:
    std::vector<Handle<Coroutine>> _waiters;
    std::exception_ptr _failure;
    bool _done = false;
    bool _abandoned = false;
    bool _failureSeen = false;
};

template <class T>
struct TaskResult : TaskState {
    std::optional<T> Value;
};

template <>
struct TaskResult<void> : TaskState {};

template <class T>
class TaskPromise;

// Work that ends later, on the main thread. It starts at once and runs whether or not the Task is kept; awaiting a
// finished one continues inline. A failure is thrown at whoever awaits it, or logged if nobody does.
//
// A coroutine outlives its call: take parameters by value, and never make a capturing lambda one.
template <class T = void>
class Task {
public:
    using promise_type = TaskPromise<T>;

    explicit Task(std::shared_ptr<TaskResult<T>> state) : _state(std::move(state)) {}

    bool IsDone() const { return _state->IsDone(); }
    // The outcome of a task that is done.
    T GetResult() const {
        _state->RethrowFailure();
        if constexpr (!std::is_void_v<T>)
            return _state->Value.value();
    }

    bool await_ready() const { return IsDone(); }
    template <class Promise>
    void await_suspend(std::coroutine_handle<Promise> waiter) const {
        if (waiter.promise().Suspend())
            _state->AddWaiter(waiter.promise());
    }
    T await_resume() const { return GetResult(); }

private:
    std::shared_ptr<TaskResult<T>> _state;
};

// Makes a Task out of something that reports back by callback. Copies share the task; only the first outcome counts.
template <class T = void>
class TaskSource {
public:
    Task<T> GetTask() const { return Task<T>(_state); }

    template <class... Value>
    void Complete(Value&&... value) const {
        if (_state->IsDone())
            return;
        if constexpr (!std::is_void_v<T>)
            _state->Value.emplace(std::forward<Value>(value)...);
        std::shared_ptr(_state)->Finish();
    }

    void Fail(std::exception_ptr failure) const {
        if (_state->IsDone())
            return;
        _state->SetFailure(std::move(failure));
        std::shared_ptr(_state)->Finish();
    }

private:
    std::shared_ptr<TaskResult<T>> _state = std::make_shared<TaskResult<T>>();
};

template <class T>
class TaskReturn : public Coroutine {
public:
    void return_value(T value) { static_cast<TaskResult<T>&>(*_state).Value.emplace(std::move(value)); }

protected:
    using Coroutine::Coroutine;
};

template <>
class TaskReturn<void> : public Coroutine {
public:
    void return_void() {}

protected:
    using Coroutine::Coroutine;
};

template <class T>
class TaskPromise final : public TaskReturn<T> {
public:
    TaskPromise() : TaskReturn<T>(std::make_shared<TaskResult<T>>()) { this->Start(Frame(), nullptr); }

    template <class First, class... Rest>
    explicit TaskPromise(First& first, Rest&...) : TaskReturn<T>(std::make_shared<TaskResult<T>>()) {
        if constexpr (std::is_convertible_v<First*, const Object*>)
            this->Start(Frame(), &first);
        else
            this->Start(Frame(), nullptr);
    }

    Task<T> get_return_object() { return Task<T>(std::static_pointer_cast<TaskResult<T>>(this->_state)); }
    std::suspend_never initial_suspend() noexcept { return {}; }
    void unhandled_exception() { this->_state->SetFailure(std::current_exception()); }

    // The frame goes before the waiters resume, since they may well destroy the owner.
    struct Finisher : std::suspend_always {
        void await_suspend(std::coroutine_handle<TaskPromise> frame) noexcept {
            const std::shared_ptr<TaskState> state = std::move(frame.promise()._state);
            frame.destroy();
            state->Finish();
        }
    };
    Finisher final_suspend() noexcept { return {}; }

private:
    std::coroutine_handle<> Frame() { return std::coroutine_handle<TaskPromise>::from_promise(*this); }
};

} // namespace tillside
