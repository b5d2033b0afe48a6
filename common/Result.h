// The answer of an operation that can fail: its value, or the reason it could not be had, in words a
// user can read ("the file is not a cardset", "no such file"). Readers of outside files and writers of
// user files answer this way, and the messages show the reason after their own fixed text.
#pragma once

#include <QString>

#include <optional>
#include <utility>
#include <variant>

namespace common {

// Converts to a failed Result of any type: `return Failure{QStringLiteral("...")};`
struct Failure {
    QString Reason;
};

template <typename T>
class [[nodiscard]] Result {
public:
    Result(T value) : value_(std::move(value)) {}
    Result(Failure failure) : reason_(std::move(failure.Reason)) {}

    bool Ok() const { return value_.has_value(); }
    explicit operator bool() const { return Ok(); }

    // The value; only when Ok().
    const T &Value() const & { return *value_; }
    T &Value() & { return *value_; }
    T &&Value() && { return std::move(*value_); }
    const T &operator*() const & { return *value_; }
    T &operator*() & { return *value_; }
    const T *operator->() const { return &*value_; }
    T *operator->() { return &*value_; }

    // Why it failed; empty when Ok().
    const QString &Reason() const { return reason_; }

private:
    std::optional<T> value_;
    QString reason_;
};

// The answer of an operation that gives nothing but success or its reason for failing.
using Status = Result<std::monostate>;
inline Status Done() { return Status(std::monostate{}); }

} // namespace common
