// The value of an outcome that a test expects the code to accept: a value,
// or a refusal saying why there is none.
#pragma once

#include <gtest/gtest.h>

#include <variant>

namespace polar::testing {

// The value `outcome` holds; a refusal instead fails the test with what
// `reasonOf` gives for it, and the value is an empty one.
template <typename Value, typename Refusal, typename ReasonOf>
Value accepted(const std::variant<Value, Refusal>& outcome, ReasonOf reasonOf) {
    if (const auto* refusal = std::get_if<Refusal>(&outcome)) {
        ADD_FAILURE() << "refused: " << reasonOf(*refusal);
        return {};
    }
    return std::get<Value>(outcome);
}

// The same for a refusal that holds its reason.
template <typename Value, typename Refusal>
Value accepted(const std::variant<Value, Refusal>& outcome) {
    return accepted(outcome, [](const Refusal& refusal) { return refusal.reason; });
}

}  // namespace polar::testing
