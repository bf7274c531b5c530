// SWF_TRY(name, expr): evaluates a Result, returns its error from the enclosing function, else
// binds its value to `name`. Keeps the many small bounds-checked reads of the parsers readable.
#pragma once

#include <expected>

#define SWF_TRY(var, expr)                                         \
    auto var##Result = (expr);                                     \
    if (!var##Result) return std::unexpected(var##Result.error()); \
    auto var = *std::move(var##Result)

// SWF_CHECK(expr): for Result<void> and results whose value is not needed.
#define SWF_CHECK(expr)                                                            \
    do {                                                                           \
        if (auto check_ = (expr); !check_) return std::unexpected(check_.error()); \
    } while (false)
